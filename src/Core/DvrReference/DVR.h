#pragma once
// The registry of the publisher's dynamic variables that the game knows, by name. Each entry
// would name one variable and fetch it from the running publisher SDK; the game declares none,
// so every lookup finds nothing and only local references (blank keys) yield a value.
//
// To declare one, add {"Name", [] { return DVR::FromSdk("Name"); }} to the table in DVR.cpp.
#include <memory>
#include <span>
#include <string_view>

#include "engine/DynamicVariable.h"

namespace Core::DvrReference {

class DVR {
public:
    DVR() = default;

    struct Entry {
        std::string_view name;
        std::shared_ptr<engine::DynamicVariableBase> (*get)();
    };

    // The declared variables (none).
    static std::span<const Entry> Variables();

    // The declared variable named key, when it exists now and holds a T; else null.
    template <class T>
    static std::shared_ptr<engine::DynamicVariable<T>> GetData(std::string_view key) {
        for (const Entry& entry : Variables())
            if (entry.name == key) return std::dynamic_pointer_cast<engine::DynamicVariable<T>>(entry.get());
        return nullptr;
    }

    // The running SDK's variable of that name; null without an SDK or such a variable.
    static std::shared_ptr<engine::DynamicVariableBase> FromSdk(std::string_view name);
};

}  // namespace Core::DvrReference
