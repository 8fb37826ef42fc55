#pragma once
// Files that assets name inside a folder of the content (sprites/, audio/).
#include <filesystem>
#include <string>

namespace engine::detail {

// The file `relative` under `contentDirectory / folder`; throws a ContentError at `jsonPath`
// when it leaves that folder or does not exist.
std::filesystem::path RequireContentFile(const std::filesystem::path& contentDirectory, const std::string& folder,
                                         const std::string& relative, const std::string& jsonPath);

}  // namespace engine::detail
