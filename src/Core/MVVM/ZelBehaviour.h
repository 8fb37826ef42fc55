#pragma once
// Base component of every model, view and presenter: cached lookups of a component on the
// same object, on this object or an ancestor, and on this object or a descendant.
//
// Caching rules: ResolveComponent caches only a found component (a miss searches again);
// ResolveParent and ResolveChild cache their result, a miss included, for the component's
// life. Parent and child searches include inactive objects and start at this object. Caches
// hold weak references: a cached component that was destroyed reads as none.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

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
        if (const Cached* cached = Find<T>(_componentStorage)) return cached->template Get<T>();
        if (T* found = GetComponent<T>()) {
            Store<T>(_componentStorage, found);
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
    // One remembered lookup: the type asked for and a weak reference to what was found (none
    // for a remembered miss). A component keeps a handful, read every frame by some: a short
    // list compared by type identity is much cheaper than hashing the type's name.
    struct Cached {
        const std::type_info* type;
        void* found;  // the T* (cast back by Get<T>)
        std::shared_ptr<engine::detail::LifeState> life;

        template <class T>
        T* Get() const {
            return life && life->object ? static_cast<T*>(found) : nullptr;
        }
    };
    using Storage = std::vector<Cached>;

    template <class T>
    static const Cached* Find(const Storage& storage) {
        const std::type_info& type = typeid(T);
        for (const Cached& c : storage)
            if (c.type == &type) return &c;
        // The same type may have a second type_info object (another shared object).
        for (const Cached& c : storage)
            if (*c.type == type) return &c;
        return nullptr;
    }

    template <class T>
    static void Store(Storage& storage, T* found) {
        const engine::Ref<T> ref(found);
        if (storage.empty()) storage.reserve(4);
        storage.push_back(Cached{&typeid(T), ref.Get(), ref.Anchor()});
    }

    template <class T, class Search>
    T* Resolve(Storage& storage, Search&& search) {
        if (const Cached* cached = Find<T>(storage)) return cached->template Get<T>();
        T* found = search();
        Store<T>(storage, found);
        return found;
    }

    Storage _componentStorage;
    Storage _parentStorage;
    Storage _childStorage;
};

}  // namespace Core::MVVM
