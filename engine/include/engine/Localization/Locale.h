#pragma once
// One language of the string tables: its code (the file name under content/localization/, e.g.
// "en" or "ar"), its display name and whether it is written right to left.
#include <string>

namespace engine {

struct Locale {
    std::string code;
    std::string name;
    bool rightToLeft = false;

    bool operator==(const Locale& other) const { return code == other.code; }
};

}  // namespace engine
