#pragma once
// Reads the string tables of a content folder: localization/<locale>.json, one file per locale:
//   {"name": "English", "rightToLeft": false, "tables": {"Interface": {"key": "text", ...}, ...}}
// Any problem is a ContentError naming the file and the JSON path. A folder without
// localization/ has no locales; one with locales must have the "en" fallback.
#include <filesystem>
#include <vector>

#include "engine/Localization/Locale.h"
#include "engine/Localization/StringTable.h"

namespace engine::content {

struct LoadedLocalization {
    std::vector<Locale> locales;
    std::vector<StringTable> tables;
};

LoadedLocalization LoadLocalization(const std::filesystem::path& contentDirectory);

}  // namespace engine::content
