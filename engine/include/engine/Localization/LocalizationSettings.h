#pragma once
// The string tables of every locale the content ships and the locale the player reads.
//
// The selected locale is an observable: a listener added with AddSelectedLocaleListener is called
// at once with the current locale, then after every change (selecting the current locale again
// notifies nothing). A listener's exception during a change is logged and the others still run.
//
// Lookups never fail: a key (or table) the selected locale lacks reads as the key itself, with
// one warning per locale, table and key. Selecting a locale the content does not have falls back
// to "en" with a warning. Before content is loaded (or when it ships no tables) the selection is
// "en" and every key reads as itself.
//
// The engine owns one; LocalizationSettings::Current() is the running engine's.
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Format.h"
#include "engine/Listener.h"
#include "engine/Localization/Locale.h"
#include "engine/Localization/StringTable.h"

namespace engine {

class LocalizationSettings {
public:
    static constexpr const char* kFallbackLocale = "en";
    using LocaleListener = Listener<void(const Locale&)>;

    LocalizationSettings();
    LocalizationSettings(const LocalizationSettings&) = delete;
    LocalizationSettings& operator=(const LocalizationSettings&) = delete;

    // The running engine's settings; throws std::logic_error when no engine runs.
    static LocalizationSettings& Current();

    // Replaces the locales and tables (content loading). The selection stays when the new set
    // still has it, otherwise it becomes "en"; listeners hear of a change.
    void SetTables(std::vector<Locale> locales, std::vector<StringTable> tables);

    const std::vector<Locale>& availableLocales() const { return _locales; }
    // The locale with `code`, null when the content has none.
    const Locale* FindLocale(std::string_view code) const;
    bool IsRightToLeft(std::string_view code) const;

    const Locale& selectedLocale() const { return _selected; }
    // Unknown codes fall back to "en" with a warning.
    void SelectLocale(std::string_view code);

    void AddSelectedLocaleListener(const LocaleListener& listener);
    void RemoveSelectedLocaleListener(const LocaleListener& listener);

    // The selected locale's text under table/key, or the key itself (warned once).
    std::string GetString(std::string_view table, std::string_view key);
    // The same text used as a composite format mask (see Format.h; a bad mask throws FormatError).
    std::string GetString(std::string_view table, std::string_view key, std::span<const FormatArg> args);

    // Outlives nothing: followers hold it weakly to learn whether the settings still exist.
    std::weak_ptr<const void> LifeToken() const { return _life; }

private:
    const std::string* Lookup(std::string_view table, std::string_view key) const;
    void Select(const Locale& locale);

    std::vector<Locale> _locales;
    std::vector<StringTable> _tables;
    Locale _selected;
    ListenerList<void(const Locale&)> _listeners;
    std::set<std::string, std::less<>> _warned;  // "locale\ntable\nkey"
    std::shared_ptr<const void> _life;
};

}  // namespace engine
