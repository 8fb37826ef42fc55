#pragma once
// Base component of every model, view and presenter: cached lookups of a component on the
// same object, on this object or an ancestor, and on this object or a descendant.
//
// Caching rules: ResolveComponent caches only a found component (a miss searches again);
// ResolveParent and ResolveChild cache their result, a miss included, for the component's
// life. Parent and child searches include inactive objects and start at this object. Caches
// hold weak references: a cached component that was destroyed reads as none.
#include <any>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "Core/MVVM/TypeName.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Core::MVVM {

class ZelBehaviour : public engine::Behaviour {
public:
    // A T on this object. With createNew, a missing T is added (not cached: the next call finds
    // and caches it); T must then be a concrete component type.
    template <class T>
    T* ResolveComponent(bool createNew) {
        if (auto it = _componentStorage.find(typeid(T)); it != _componentStorage.end())
            return std::any_cast<const engine::Ref<T>&>(it->second).Get();
        if (T* found = GetComponent<T>()) {
            _componentStorage.emplace(typeid(T), engine::Ref<T>(found));
            return found;
        }
        if (!createNew) return nullptr;
        if constexpr (std::is_base_of_v<engine::Component, T> && !std::is_abstract_v<T> &&
                      std::is_default_constructible_v<T>) {
            return &gameObject().AddComponent<T>();
        } else {
            throw std::logic_error("ResolveComponent cannot add a component of type " + ShortTypeName<T>());
        }
    }

    template <class T>
    T* ResolveParent() {
        return Resolve<T>(_parentStorage, [this] { return GetComponentInParent<T>(true); });
    }

    template <class T>
    T* ResolveChild() {
        return Resolve<T>(_childStorage, [this] { return GetComponentInChildren<T>(true); });
    }

    // The object's transform. Classes implementing an interface with a transform accessor of the
    // same name answer it with this one.
    virtual engine::Transform& Tf() { return transform(); }

private:
    using Storage = std::unordered_map<std::type_index, std::any>;

    template <class T, class Search>
    T* Resolve(Storage& storage, Search&& search) {
        if (auto it = storage.find(typeid(T)); it != storage.end())
            return std::any_cast<const engine::Ref<T>&>(it->second).Get();
        T* found = search();
        storage.emplace(typeid(T), engine::Ref<T>(found));
        return found;
    }

    Storage _componentStorage;
    Storage _parentStorage;
    Storage _childStorage;
};

}  // namespace Core::MVVM
