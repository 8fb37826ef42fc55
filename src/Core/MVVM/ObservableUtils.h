#pragma once
// ConnectPref ties an observable value to one key of the preference store: the stored format
// of every preference of the game.
//
// The stored kind follows the value type:
//   bool          integer preference, 1 for true and 0 for false (any stored value > 0 reads true)
//   int32_t       integer preference
//   float         float preference
//   std::string   text preference, the raw text
//   anything else text preference holding the value as JSON (nlohmann, default settings;
//                 the type's to_json/from_json define its encoding)
// The value is loaded once (the default when the key is absent), then a writer subscribes; its
// immediate first call stores the current value at once, so a missing key is created with the
// default, and every later change is stored again. The store is never flushed from here, and
// the writer stays for the observable's lifetime.
//
// A stored value of another kind (a text where an integer is expected), or a stored text that
// cannot be read as the JSON of T (also a number beyond the range of the integer it would be
// read into), is logged as a warning naming the key and the default is used (and written back),
// so a corrupt value costs one warning, not every start.
//
// The JSON branch is a template over nlohmann::json kept dependent on T, so this header needs
// only the forward declarations; a source file connecting a JSON-stored type includes
// <nlohmann/json.hpp> (it needs it for the type's to_json/from_json anyway).
#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/TypeName.h"
#include "engine/JsonRange.h"
#include "engine/Listener.h"

namespace Core::MVVM {

class ObservableUtils {
public:
    ObservableUtils() = delete;

    // T follows the observable alone, so a default of a convertible type ("text", 0) is taken.
    template <class T>
    static void ConnectPref(ObservableData<T>& self, const std::string& name, const std::type_identity_t<T>& def) {
        self.SetValue(Load<T>(name, def));
        self.AddListener(ObservableData<T>::ValueListener::Fn([name](const T& value) { Store<T>(name, value); }));
    }

private:
    template <class T>
    static constexpr bool kStoredAsJson = !std::is_same_v<T, bool> && !std::is_same_v<T, int32_t> &&
                                          !std::is_same_v<T, float> && !std::is_same_v<T, std::string>;

    // The preference kind a value of T is stored as.
    template <class T>
    static constexpr const char* StoredKind() {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t>)
            return "integer";
        else if constexpr (std::is_same_v<T, float>)
            return "float";
        else
            return "text";
    }

    template <class T, class Json = nlohmann::json>
    static T Load(const std::string& name, const T& def) {
        // A value of another kind would read as the default without a word: say so once (the
        // default is written back in the right kind).
        if (!HasKind(name, StoredKind<T>())) return def;
        if constexpr (std::is_same_v<T, bool>) {
            return GetInt(name, def ? 1 : 0) > 0;
        } else if constexpr (std::is_same_v<T, int32_t>) {
            return GetInt(name, def);
        } else if constexpr (std::is_same_v<T, float>) {
            return GetFloat(name, def);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return GetString(name, def);
        } else {
            if (!HasKey(name)) return def;
            const std::string text = GetString(name, {});
            try {
                const Json parsed = Json::parse(text);
                engine::json::CheckIntegerRanges<T>(parsed);
                return parsed.template get<T>();
            } catch (const std::exception& error) {
                WarnUnreadable(name, ShortTypeName<T>(), error.what());
                return def;
            }
        }
    }

    template <class T, class Json = nlohmann::json>
    static void Store(const std::string& name, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            SetInt(name, value ? 1 : 0);
        } else if constexpr (std::is_same_v<T, int32_t>) {
            SetInt(name, value);
        } else if constexpr (std::is_same_v<T, float>) {
            SetFloat(name, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            SetString(name, value);
        } else {
            const Json json = value;
            SetString(name, json.dump());
        }
    }

    // The running engine's preference store.
    static int GetInt(const std::string& name, int def);
    static float GetFloat(const std::string& name, float def);
    static std::string GetString(const std::string& name, const std::string& def);
    static bool HasKey(const std::string& name);
    // True when the key is absent or holds that kind; otherwise warns naming both kinds.
    static bool HasKind(const std::string& name, const char* kind);
    static void SetInt(const std::string& name, int value);
    static void SetFloat(const std::string& name, float value);
    static void SetString(const std::string& name, const std::string& value);
    static void WarnUnreadable(const std::string& name, const std::string& typeName, const char* reason);
};

}  // namespace Core::MVVM
