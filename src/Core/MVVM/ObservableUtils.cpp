/*
 * Passes typed reads and writes on to the preference store of the running engine and words the two
 * warnings that loading can log. The templates in the header call HasKind before any getter and
 * take the default when it answers false.
 */
#include "Core/MVVM/ObservableUtils.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

namespace Core::MVVM {

namespace {
engine::Preferences& Prefs() {
    // Looked up anew on every call, so no reference to one engine's store is kept between calls.
    return engine::Engine::Current().preferences();
}
}  // namespace

int ObservableUtils::GetInt(const std::string& name, int def) {
    return Prefs().GetInt(name, def);
}
float ObservableUtils::GetFloat(const std::string& name, float def) {
    return Prefs().GetFloat(name, def);
}
std::string ObservableUtils::GetString(const std::string& name, const std::string& def) {
    return Prefs().GetString(name, def);
}
bool ObservableUtils::HasKey(const std::string& name) {
    return Prefs().HasKey(name);
}
bool ObservableUtils::HasKind(const std::string& name, const char* kind) {
    const std::string_view stored = Prefs().KindOf(name);
    // An empty kind counts as a match, leaving the getter to supply the default. The view compares
    // text, not pointers.
    if (stored.empty() || stored == kind) return true;
    // A text stored under an int32_t preference gives "holds a text where an integer is expected".
    auto article = [](std::string_view word) { return word == "integer" ? "an " : "a "; };
    engine::Log::Warning("Stored preference \"" + name + "\" holds " + article(stored) + std::string(stored) +
                         " where " + article(kind) + kind + " is expected; the default is used instead");
    return false;
}
void ObservableUtils::SetInt(const std::string& name, int value) {
    Prefs().SetInt(name, value);
}
void ObservableUtils::SetFloat(const std::string& name, float value) {
    Prefs().SetFloat(name, value);
}
void ObservableUtils::SetString(const std::string& name, const std::string& value) {
    Prefs().SetString(name, value);
}

void ObservableUtils::WarnUnreadable(const std::string& name, const std::string& typeName, const char* reason) {
    engine::Log::Warning("Stored preference \"" + name + "\" is not a valid " + typeName +
                         "; the default is used instead (" + reason + ")");
}

}  // namespace Core::MVVM
