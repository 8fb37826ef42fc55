#pragma once
// One named table of translated texts of one locale: key -> text.
#include <map>
#include <string>
#include <string_view>

namespace engine {

class StringTable {
public:
    StringTable(std::string name, std::string locale) : _name(std::move(name)), _locale(std::move(locale)) {}

    const std::string& name() const { return _name; }
    const std::string& locale() const { return _locale; }
    size_t size() const { return _entries.size(); }

    void Set(std::string key, std::string text) { _entries[std::move(key)] = std::move(text); }
    // The text under `key`, null when the table has none.
    const std::string* Find(std::string_view key) const {
        auto it = _entries.find(key);
        return it == _entries.end() ? nullptr : &it->second;
    }

private:
    std::string _name;
    std::string _locale;
    std::map<std::string, std::string, std::less<>> _entries;
};

}  // namespace engine
