/*
 * A reference to a localised text by table and key, with named variables to fill in.
 * GetLocalizedString looks the text up on demand, while followers are handed the looked-up text
 * when they join and again when the locale changes. The object subscribes to the settings with its
 * first follower and unsubscribes with its last or on destruction.
 */
#include "engine/Localization/LocalizedString.h"

#include <exception>

#include "engine/Localization/LocalizationSettings.h"
#include "engine/Log.h"

namespace engine {

// Followers and the subscription stay with this object; just the table, key and variables are
// taken over. Followers are told when the table or key differs, not for a change of variables
// alone.
LocalizedString& LocalizedString::operator=(const LocalizedString& other) {
    if (this == &other) return *this;
    const bool changed = table != other.table || key != other.key;
    table = other.table;
    key = other.key;
    _variables = other._variables;
    if (changed && _settings && !_settingsLife.expired()) OnLocaleChanged(_settings->selectedLocale());
    return *this;
}

// The subscription holds a pointer to this object, so it must end before the object does.
LocalizedString::~LocalizedString() { Unfollow(); }

std::string LocalizedString::GetLocalizedString() const {
    return Substitute(LocalizationSettings::Current().GetString(table, key));
}

void LocalizedString::SetVariable(std::string_view name, std::string_view value) {
    // An existing name is overwritten in place, which keeps names unique and the order of
    // substitution stable.
    for (auto& [n, v] : _variables)
        if (n == name) {
            v.assign(value);
            return;
        }
    _variables.emplace_back(std::string(name), std::string(value));
}

std::string LocalizedString::Substitute(std::string text) const {
    for (const auto& [name, value] : _variables) {
        const std::string token = "{" + name + "}";
        // The search resumes after the inserted value, so a value that contains its own token
        // cannot loop: for "a{n}b" with n set to "{n}", the replacement is at 1 and the search
        // goes on from 4.
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
    }
    return text;
}

std::string LocalizedString::GetLocalizedStringArgs(std::span<const FormatArg> args) const {
    return LocalizationSettings::Current().GetString(table, key, args);
}

void LocalizedString::AddStringChanged(const ChangeListener& listener) {
    if (!_followers.Add(listener)) return;
    if (!_settings || _settingsLife.expired()) {
        // The first follower: the settings' at-once call reports the text to it.
        _settings = &LocalizationSettings::Current();
        // The token expires with the settings object, which lets later calls detect that _settings
        // dangles before they use it.
        _settingsLife = _settings->LifeToken();
        _settings->AddSelectedLocaleListener(LocalizationSettings::LocaleListener::Of<&LocalizedString::OnLocaleChanged>(this));
        return;
    }
    // Already subscribed, so the settings make no at-once call; the new follower gets the text
    // directly and the others are not disturbed.
    const std::string text = _settings->GetString(table, key);
    try {
        listener(text);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

void LocalizedString::RemoveStringChanged(const ChangeListener& listener) {
    _followers.Remove(listener);
    if (_followers.Empty()) Unfollow();
}

void LocalizedString::OnLocaleChanged(const Locale&) {
    if (!_settings) return;
    // Looked up once, so the followers of one change share the same string and a missing text is
    // searched for once.
    const std::string text = _settings->GetString(table, key);
    _followers.ForEach([&](const ChangeListener& l) {
        try {
            l(text);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    });
}

void LocalizedString::Unfollow() {
    if (_settings && !_settingsLife.expired())
        _settings->RemoveSelectedLocaleListener(LocalizationSettings::LocaleListener::Of<&LocalizedString::OnLocaleChanged>(this));
    // Cleared even when the settings are gone, so the next AddStringChanged subscribes afresh.
    _settings = nullptr;
    _settingsLife.reset();
}

}  // namespace engine
