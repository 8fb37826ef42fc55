#pragma once
// PrefabPool<T>: the pool of one template (a component T on a template object). Idle objects
// wait deactivated under one holder object per pool, "PrefabPool<" + template name + ">", in the
// active scene; the holder is made again (and the pool emptied) when it is gone, e.g. after a
// scene load destroyed it with its idle objects.
//
// - Spawn() gives the object returned last, activated again, or a new copy of the template
//   under the holder (its active state is the template's). The caller places it; it must stay
//   a child of the holder.
// - Remove(item) ignores a destroyed item or none; an item whose parent is not the holder fails
//   with std::logic_error "Couldn't remove reparented objects" and is left as it is; an item
//   already idle in the pool is ignored with a warning, so one object is never handed to two
//   callers; otherwise the item is deactivated and kept for reuse.
// - Pools are made on first use of a template and kept for the run (one static registry per T).
//   The pool holds no upper bound: it keeps as many idle objects as were ever out at once.
// Spawning an idle object and returning it allocate nothing. Main thread only.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Core::Pooling {

template <class T>
    requires std::is_base_of_v<engine::Component, T>
class PrefabPool {
public:
    explicit PrefabPool(T& prototype) : _prototype(&prototype) {}
    PrefabPool(const PrefabPool&) = delete;
    PrefabPool& operator=(const PrefabPool&) = delete;

    static PrefabPool& Instance(T& prototype) {
        auto& pools = Pools();
        const void* key = prototype.LifeAnchor().get();
        auto it = pools.find(key);
        if (it == pools.end()) it = pools.emplace(key, std::make_unique<PrefabPool>(prototype)).first;
        return *it->second;
    }

    T& Spawn() {
        CheckHolder();
        while (!_pool.empty()) {
            T* item = _pool.back().Get();
            _pool.pop_back();
            if (!item) continue;  // destroyed while idle
            item->gameObject().SetActive(true);
            return *item;
        }
        return engine::Instantiate(*_prototype, &_holder->transform());
    }

    void Remove(T* item) {
        if (!item || !item->IsAlive()) return;
        engine::GameObject* holder = _holder.Get();
        if (!holder || item->transform().parent() != &holder->transform())
            throw std::logic_error("Couldn't remove reparented objects");
        for (const auto& idle : _pool) {
            if (idle == item) {
                engine::Log::Warning("PrefabPool<" + _prototype->gameObject().name() + ">: the object " + item->gameObject().name() +
                                         " is already in the pool; the second return is ignored.",
                                     item);
                return;
            }
        }
        item->gameObject().SetActive(false);
        _pool.push_back(engine::Ref<T>(item));
    }
    void Remove(T& item) { Remove(&item); }

    // The holder of this pool's objects, null until needed (or once destroyed).
    engine::GameObject* holder() const { return _holder.Get(); }
    size_t IdleCount() const { return _pool.size(); }
    T* prototype() const { return _prototype.Get(); }

private:
    // One registry per T, keyed by the template's liveness anchor, which the pool keeps alive
    // through its reference: a key is never reused by another object.
    static std::unordered_map<const void*, std::unique_ptr<PrefabPool>>& Pools() {
        static std::unordered_map<const void*, std::unique_ptr<PrefabPool>> pools;
        return pools;
    }

    void CheckHolder() {
        if (_holder) return;
        _holder = &engine::Engine::Current().CreateGameObject("PrefabPool<" + _prototype->gameObject().name() + ">");
        _pool.clear();
    }

    engine::Ref<T> _prototype;
    std::vector<engine::Ref<T>> _pool;
    engine::Ref<engine::GameObject> _holder;
};

}  // namespace Core::Pooling
