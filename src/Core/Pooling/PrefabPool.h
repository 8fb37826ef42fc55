#pragma once
// PrefabPool<T>: the pool of one template (a component T on a template object). Idle objects
// wait deactivated under one holder object per pool, "PrefabPool<" + template name + ">", in the
// active scene; the holder is made again (and the pool emptied) when it is gone, e.g. after a
// scene load destroyed it with its idle objects.
//
// - Spawn() gives the object returned last, activated again, or a new copy of the template
//   under the holder (its active state is the template's). The caller places it; it must stay
//   a child of the holder. Spawn(position, rotation) places it first.
// - Remove(item) ignores a destroyed item or none; an item whose parent is not the holder fails
//   with std::logic_error "Couldn't remove reparented objects" and is left as it is; an item
//   already idle in the pool is ignored with a warning, so one object is never handed to two
//   callers; otherwise the item is deactivated and kept for reuse.
// - Pools are made on first use of a template and kept for the run (one static registry per T).
//   The pool holds no upper bound: it keeps as many idle objects as were ever out at once.
// - Reserve(count) makes sleeping copies until the pool has made count in all (at load time, so
//   the first arrivals copy nothing). A pool of at least 16 copies that runs dry also makes an
//   eighth of its copies as sleeping spares, as a vector grows, so a load that creeps up stops
//   copying soon. A sleeping copy has not woken (no Awake); a spawn takes one only when no
//   returned object waits, and it wakes then, last among the holder's children, as a copy made
//   at that spawn would. What its wake would allocate without effect is done when it is made:
//   its animators bind their controllers, and a T with PrepareSleeping() prepares the rest.
// Spawning an idle object and returning it take constant time (the idle objects are also kept
// in a small open-addressing set by liveness anchor) and allocate nothing once the pool has
// held that many objects. Main thread only.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Animation/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Core::Pooling {

namespace detail {
// A set of pointers with linear probing and backward-shift removal (no tombstones): constant
// time per operation at a load under one half, and no allocation below the size it has reached.
class PointerSet {
public:
    bool Contains(const void* key) const {
        if (_slots.empty()) return false;
        for (size_t i = Home(key);; i = (i + 1) & Mask()) {
            if (_slots[i] == key) return true;
            if (!_slots[i]) return false;
        }
    }
    void Insert(const void* key) {
        if ((_count + 1) * 2 > _slots.size()) Grow();
        size_t i = Home(key);
        while (_slots[i] && _slots[i] != key) i = (i + 1) & Mask();
        if (!_slots[i]) ++_count;
        _slots[i] = key;
    }
    void Erase(const void* key) {
        if (_slots.empty()) return;
        size_t i = Home(key);
        while (_slots[i] != key) {
            if (!_slots[i]) return;
            i = (i + 1) & Mask();
        }
        // Pull later entries of the run back over the hole, so lookups never stop early.
        for (size_t j = (i + 1) & Mask(); _slots[j]; j = (j + 1) & Mask()) {
            const size_t home = Home(_slots[j]);
            const bool movable = i <= j ? (home <= i || home > j) : (home <= i && home > j);
            if (!movable) continue;
            _slots[i] = _slots[j];
            i = j;
        }
        _slots[i] = nullptr;
        --_count;
    }
    void Clear() {
        std::fill(_slots.begin(), _slots.end(), nullptr);
        _count = 0;
    }
    // Room for count keys without growing.
    void Reserve(size_t count) {
        while (count * 2 > _slots.size()) Grow();
    }

private:
    size_t Mask() const { return _slots.size() - 1; }
    size_t Home(const void* key) const {
        const auto bits = reinterpret_cast<std::uintptr_t>(key) >> 4;
        return static_cast<size_t>(bits * 0x9E3779B97F4A7C15ull >> 20) & Mask();
    }
    void Grow() {
        std::vector<const void*> old(std::max<size_t>(16, _slots.size() * 2), nullptr);
        old.swap(_slots);
        _count = 0;
        for (const void* key : old)
            if (key) Insert(key);
    }

    std::vector<const void*> _slots;
    size_t _count = 0;
};
}  // namespace detail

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
        if (T* item = TakeIdle()) {
            item->gameObject().SetActive(true);
            return *item;
        }
        MakeFresh();
        return engine::Instantiate(*_prototype, &_holder->transform());
    }
    // Spawn() placed at a world pose before it is activated, as Instantiate at a pose does: its
    // components (a navigation agent) wake up where it stands, not where it was left.
    T& Spawn(const glm::vec3& position, const glm::quat& rotation) {
        if (T* item = TakeIdle()) {
            item->transform().SetPositionAndRotation(position, rotation);
            item->gameObject().SetActive(true);
            return *item;
        }
        MakeFresh();
        return engine::Instantiate(*_prototype, &_holder->transform(), position, rotation);
    }

    // Sleeping copies until the pool has made count copies.
    void Reserve(size_t count) {
        CheckHolder();
        Fill(count, count);
    }

    void Remove(T* item) {
        if (!item || !item->IsAlive()) return;
        engine::GameObject* holder = _holder.Get();
        if (!holder || item->transform().parent() != &holder->transform())
            throw std::logic_error("Couldn't remove reparented objects");
        {
            if (_idle.Contains(item->LifeAnchor().get())) {
                engine::Log::Warning("PrefabPool<" + _prototype->gameObject().name() + ">: the object " + item->gameObject().name() +
                                         " is already in the pool; the second return is ignored.",
                                     item);
                return;
            }
        }
        item->gameObject().SetActive(false);
        _pool.push_back(engine::Ref<T>(item));
        _idle.Insert(item->LifeAnchor().get());
    }
    void Remove(T& item) { Remove(&item); }

    // The holder of this pool's objects, null until needed (or once destroyed).
    engine::GameObject* holder() const { return _holder.Get(); }
    // Returned objects waiting for a spawn.
    size_t IdleCount() const { return _pool.size(); }
    // Copies made ahead that no spawn has taken yet.
    size_t SleepingCount() const { return _sleeping.size(); }
    // The copies made since the holder was made (out, idle or destroyed since).
    size_t MadeCount() const { return _made; }
    T* prototype() const { return _prototype.Get(); }

private:
    // The newest returned item still alive, else a sleeping copy, taken off its list (the holder
    // checked first, so a new copy can go under it), or null when none is left.
    T* TakeIdle() {
        CheckHolder();
        if (T* item = TakeFrom(_pool)) return item;
        if (T* item = TakeFrom(_sleeping)) {
            item->transform().SetAsLastSibling();
            return item;
        }
        return nullptr;
    }
    T* TakeFrom(std::vector<engine::Ref<T>>& list) {
        while (!list.empty()) {
            T* item = list.back().Get();
            _idle.Erase(list.back().Anchor().get());
            list.pop_back();
            if (item) return item;  // else destroyed while idle
        }
        return nullptr;
    }

    // One registry per T, keyed by the template's liveness anchor, which the pool keeps alive
    // through its reference: a key is never reused by another object.
    static std::unordered_map<const void*, std::unique_ptr<PrefabPool>>& Pools() {
        static std::unordered_map<const void*, std::unique_ptr<PrefabPool>> pools;
        return pools;
    }

    void CheckHolder() {
        if (_holder) return;
        _holder = &engine::Engine::Current().CreateGameObject("PrefabPool<" + _prototype->gameObject().name() + ">");
        _nursery.Reset(nullptr);
        _pool.clear();
        _sleeping.clear();
        _idle.Clear();
        _made = 0;
    }

    // Counts the copy about to be made for a spawn on a dry pool, after its spares. The idle
    // list and set get room for every copy, so no return grows them.
    void MakeFresh() {
        if (_made >= kSparesFrom) Fill(_made + _made / 8, _made + _made / 8 + 1);
        ++_made;
        _pool.reserve(_made);
        _idle.Reserve(_made);
    }
    void Fill(size_t count, size_t room) {
        if (_made >= count) return;
        _pool.reserve(room);
        _sleeping.reserve(_sleeping.size() + (count - _made));
        _idle.Reserve(room);
        while (_made < count) MakeSleeping();
    }

    // A copy made under an inactive child of the holder, so nothing of it wakes, then moved
    // under the holder itself, inactive, and kept idle.
    void MakeSleeping() {
        if (!_nursery) {
            _nursery = &engine::Engine::Current().CreateGameObject("Spares");
            _nursery->SetActive(false);
            _nursery->transform().SetParent(&_holder->transform(), false);
        }
        T& copy = engine::Instantiate(*_prototype, &_nursery->transform());
        for (engine::Animator* animator : copy.gameObject().template GetComponentsInChildren<engine::Animator>(true))
            animator->Prepare();
        if constexpr (requires { copy.PrepareSleeping(); }) copy.PrepareSleeping();
        copy.gameObject().SetActive(false);
        copy.transform().SetParent(&_holder->transform(), false);
        _sleeping.push_back(engine::Ref<T>(&copy));
        _idle.Insert(copy.LifeAnchor().get());
        ++_made;
    }

    static constexpr size_t kSparesFrom = 16;

    engine::Ref<T> _prototype;
    std::vector<engine::Ref<T>> _pool;      // returned, newest last
    std::vector<engine::Ref<T>> _sleeping;  // made ahead, never spawned
    detail::PointerSet _idle;  // the liveness anchors of _pool's objects
    engine::Ref<engine::GameObject> _holder;
    engine::Ref<engine::GameObject> _nursery;  // inactive: copies made under it sleep
    size_t _made = 0;
};

}  // namespace Core::Pooling
