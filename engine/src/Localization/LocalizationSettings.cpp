/*
 * Holds the loaded locales and string tables, tracks the selected locale and looks up texts in it.
 * SetTables and SelectLocale both end in Select, which stores the choice and tells the listeners
 * when it changed. GetString reads the table of the selected locale and falls back to the key
 * itself, with one warning for each missing text.
 */
#include "engine/Localization/LocalizationSettings.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
Locale FallbackLocale() { return Locale{LocalizationSettings::kFallbackLocale, "", false}; }
}  // namespace

LocalizationSettings::LocalizationSettings() : _selected(FallbackLocale()), _life(std::make_shared<int>(0)) {}

LocalizationSettings& LocalizationSettings::Current() { return Engine::Current().localization(); }

void LocalizationSettings::SetTables(std::vector<Locale> locales, std::vector<StringTable> tables) {
    _locales = std::move(locales);
    _tables = std::move(tables);
    // New tables may still lack a text, so clearing the set lets it be reported once more.
    _warned.clear();
    const Locale* keep = FindLocale(_selected.code);
    const Locale* fallback = FindLocale(kFallbackLocale);
    // Prefers the locale already selected, then the loaded fallback, then a built-in one, so a
    // selection exists even with empty lists.
    Select(keep ? *keep : fallback ? *fallback : FallbackLocale());
}

// The result points into _locales and is valid until the next SetTables.
const Locale* LocalizationSettings::FindLocale(std::string_view code) const {
    for (const Locale& l : _locales)
        if (l.code == code) return &l;
    return nullptr;
}

bool LocalizationSettings::IsRightToLeft(std::string_view code) const {
    const Locale* l = FindLocale(code);
    // An unknown code counts as left to right.
    return l && l->rightToLeft;
}

void LocalizationSettings::SelectLocale(std::string_view code) {
    if (const Locale* l = FindLocale(code)) {
        Select(*l);
        return;
    }
    std::string message = "Unknown locale '";
    message.append(code);
    message += "': falling back to '";
    message += kFallbackLocale;
    message += "'";
    Log::Warning(message);
    const Locale* fallback = FindLocale(kFallbackLocale);
    Select(fallback ? *fallback : FallbackLocale());
}

void LocalizationSettings::Select(const Locale& locale) {
    const bool changed = !(locale == _selected);
    _selected = locale;  // the name and direction may differ after a reload
    // A reload that ends on an equal locale stops here, so listeners hear nothing of the new
    // tables.
    if (!changed) return;
    const Locale current = _selected;  // a listener may select again
    _listeners.ForEach([&](const LocaleListener& l) {
        // Caught per listener, so one that throws does not keep the rest from hearing of the
        // change.
        try {
            l(current);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    });
}

void LocalizationSettings::AddSelectedLocaleListener(const LocaleListener& listener) {
    if (!_listeners.Add(listener)) return;
    // A newly added listener gets the current locale at once and needs no separate first read.
    // Unlike in Select, an exception from it reaches the caller.
    listener(_selected);
}

void LocalizationSettings::RemoveSelectedLocaleListener(const LocaleListener& listener) { _listeners.Remove(listener); }

const std::string* LocalizationSettings::Lookup(std::string_view table, std::string_view key) const {
    // The first table with this locale and name decides; if it lacks the key, a later table of the
    // same name is not tried.
    for (const StringTable& t : _tables)
        if (t.locale() == _selected.code && t.name() == table) return t.Find(key);
    return nullptr;
}

std::string LocalizationSettings::GetString(std::string_view table, std::string_view key) {
    if (const std::string* text = Lookup(table, key)) return *text;
    std::string id = _selected.code;
    // The line breaks keep the parts apart: without them table "ab" with key "c" and table "a"
    // with key "bc" would share one entry, and the second warning would be lost.
    id += '\n';
    id.append(table);
    id += '\n';
    id.append(key);
    if (_warned.insert(std::move(id)).second) {
        std::string message = "Missing localised text '";
        message.append(key);
        message += "' in table '";
        message.append(table);
        message += "' of locale '";
        message += _selected.code;
        message += "'";
        Log::Warning(message);
    }
    return std::string(key);
}

std::string LocalizationSettings::GetString(std::string_view table, std::string_view key,
                                            std::span<const FormatArg> args) {
    // For a missing text the key itself is what gets formatted.
    return FormatArgs(GetString(table, key), args);
}

}  // namespace engine
