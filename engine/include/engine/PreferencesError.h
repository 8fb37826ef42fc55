#pragma once
// The error a save file that cannot be used at start-up raises: damaged, not a database, a
// database of another application or of a newer save format, or a file that cannot be
// created or read. The message names the file and what is wrong with it.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

class PreferencesError : public std::runtime_error {
public:
    PreferencesError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem), _file(file) {}

    const std::filesystem::path& file() const noexcept { return _file; }

private:
    std::filesystem::path _file;
};

}  // namespace engine
