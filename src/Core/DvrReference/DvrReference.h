#pragma once
// One value the publisher SDK can deliver at run time, named by `dvrKey`, with a built-in
// `fallbackValue`. A blank key (empty or white space only) makes the reference local: it yields
// the fallback and never touches the SDK or the registry.
//
// A non-blank key that the registry does not declare (or whose variable is not there, or holds
// another type) also yields the fallback: Value reads it, AddListener calls the listener once with
// it, RemoveListener does nothing. The first such use logs one warning per reference. The lookup
// is repeated on later uses, so a variable that appears later is picked up; once found it is
// cached (weakly: it lives as long as its SDK).
//
// Registry is the table of declared variables (DVR; tests give their own).
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Core/DvrReference/DVR.h"
#include "engine/DynamicVariable.h"
#include "engine/FieldVisitor.h"
#include "engine/Listener.h"
#include "engine/Log.h"

namespace Core::DvrReference {

// Empty or white space only.
inline bool IsBlankKey(std::string_view key) {
    return key.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

template <class T, class Registry = DVR>
class DvrReference {
public:
    using Variable = engine::DynamicVariable<T>;
    using ValueListener = engine::Listener<void(const T&)>;

    std::string dvrKey;
    T fallbackValue{};

    DvrReference() = default;
    DvrReference(std::string key, T fallback) : dvrKey(std::move(key)), fallbackValue(std::move(fallback)) {}

    bool IsLocal() const { return IsBlankKey(dvrKey); }

    T Value() const {
        if (IsLocal()) return fallbackValue;
        if (auto variable = Observable()) return variable->Value();
        WarnMissing();
        return fallbackValue;
    }
    operator T() const { return Value(); }

    // The SDK's variable, looked up when the cache is empty; null for a local reference or a
    // key that finds nothing.
    std::shared_ptr<Variable> Observable() const {
        if (IsLocal()) return nullptr;
        if (auto cached = _observable.lock()) return cached;
        auto found = GetData(dvrKey);
        _observable = found;
        return found;
    }

    static std::shared_ptr<Variable> GetData(std::string_view key) { return Registry::template GetData<T>(key); }

    // Local (or not found): one call with the fallback, nothing kept. Otherwise subscribed to the
    // variable with an immediate call.
    void AddListener(const ValueListener& onValue) const {
        if (!IsLocal()) {
            if (auto variable = Observable()) {
                variable->AddListener(onValue);
                return;
            }
            WarnMissing();
        }
        if (onValue.IsAlive()) onValue(fallbackValue);
    }
    void RemoveListener(const ValueListener& onValue) const {
        if (IsLocal()) return;
        if (auto variable = Observable()) variable->RemoveListener(onValue);
    }

    void Fields(engine::FieldVisitor& v) {
        v.Field("dvrKey", dvrKey);
        v.Field("fallbackValue", fallbackValue);
    }

private:
    void WarnMissing() const {
        if (_warned) return;
        _warned = true;
        engine::Log::Warning("Dynamic variable \"" + dvrKey + "\" is not declared; using its fallback value");
    }

    mutable std::weak_ptr<Variable> _observable;
    mutable bool _warned = false;
};

}  // namespace Core::DvrReference
