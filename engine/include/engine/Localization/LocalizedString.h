#pragma once
// An authored reference to one translatable text: a table and a key of the string tables.
//
//   engine::LocalizedString title{"Interface", "upgrade.title"};
//   label = title.GetLocalizedString();                 // the selected locale's text
//   label = price.GetLocalizedString(cost, "coin");     // the text as a mask, "{0}" = cost
//
// Followers (AddStringChanged) get the text at once and again after every change of locale,
// until they are removed or this entry goes away. Copies carry the table and key, not the
// followers. In content: {"table": "Interface", "key": "upgrade.title"}.
//
// Named variables: SetVariable("amount", "120") makes every "{amount}" of the text read "120"
// (copies carry them; a text without the name is unchanged, and an unset name stays as written).
#include <memory>
#include <utility>
#include <vector>
#include <span>
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/Format.h"
#include "engine/Listener.h"
#include "engine/Localization/Locale.h"

namespace engine {

class LocalizationSettings;

class LocalizedString {
public:
    using ChangeListener = Listener<void(const std::string&)>;

    std::string table;
    std::string key;

    LocalizedString() = default;
    LocalizedString(std::string table, std::string key) : table(std::move(table)), key(std::move(key)) {}
    LocalizedString(const LocalizedString& other) : table(other.table), key(other.key), _variables(other._variables) {}
    LocalizedString& operator=(const LocalizedString& other);
    ~LocalizedString();

    void Fields(FieldVisitor& v) {
        v.Field("table", table);
        v.Field("key", key);
    }

    // The same entry: the same table and key.
    bool operator==(const LocalizedString& other) const { return table == other.table && key == other.key; }

    // No key: nothing to translate.
    bool IsEmpty() const { return key.empty(); }

    std::string GetLocalizedString() const;
    std::string GetLocalizedStringArgs(std::span<const FormatArg> args) const;
    template <class... Args>
    std::string GetLocalizedString(const Args&... args) const {
        const std::array<FormatArg, sizeof...(Args)> items{FormatArg(args)...};
        return GetLocalizedStringArgs(items);
    }

    // Sets (or replaces) one named variable.
    void SetVariable(std::string_view name, std::string_view value);
    const std::vector<std::pair<std::string, std::string>>& Variables() const { return _variables; }
    // `text` with each "{name}" of the variables replaced by its value.
    std::string Substitute(std::string text) const;

    // Calls the listener at once with the text, then after each change of locale. Adding a
    // listener already following does nothing.
    void AddStringChanged(const ChangeListener& listener);
    void RemoveStringChanged(const ChangeListener& listener);
    size_t followerCount() const { return _followers.Count(); }

private:
    void OnLocaleChanged(const Locale& locale);
    void Unfollow();

    std::vector<std::pair<std::string, std::string>> _variables;
    ListenerList<void(const std::string&)> _followers;
    LocalizationSettings* _settings = nullptr;  // while followed
    std::weak_ptr<const void> _settingsLife;
};

}  // namespace engine
