#pragma once
// The live members of one many-instance kind (components, or interfaces they implement).
//
// Change listeners receive the members oldest first (order of addition): at once when they
// subscribe, after every real change (adding a new member, removing a member), and on every
// Clear, even of an empty set. Each notification builds one fresh copy of the member list,
// shared by its listeners, so they may change the set while reading it. A listener is held
// once; re-adding moves it to the end. An exception from a change listener reaches the caller
// of Add, Remove or Clear and the listeners after it are not called.
//
// Walks go newest first:  for (ToggleArea* area : ZelLocator::Set<ToggleArea>()) ...
// Each walk has its own cursor, registered with the set while it lasts (no allocation).
// Removing a member adjusts every walk in progress, so none skips a member or visits one
// twice, whichever member goes; members added during a walk are not visited by it; walks may
// nest. A member destroyed without leaving is skipped by walks (it stays counted until it is
// removed or the set is cleared).
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "Core/MVVM/SnapshotListenerList.h"
#include "engine/Listener.h"
#include "engine/Object.h"

namespace Core::DependencyManagement {

template <class T>
class EntitySet {
    static_assert(std::is_polymorphic_v<T>, "members are engine objects (or interfaces they implement)");

public:
    using Members = std::vector<engine::Ref<T>>;
    using ChangeListener = engine::Listener<void(const Members&)>;

    // One walk over the set, newest member first. Not copyable or movable: the set adjusts it
    // through its address. Use it through range-for, or MoveNext/Current/Reset. A cursor lives
    // on its walker's stack and unlinks itself when it ends (GCC cannot see that).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
    class Cursor {
    public:
        explicit Cursor(EntitySet& set) : _set(&set), _index(static_cast<std::ptrdiff_t>(set._list.size())) {
            _next = set._cursors;
            if (_next) _next->_prev = this;
            set._cursors = this;
        }
        ~Cursor() {
            if (_prev) _prev->_next = _next;
            else _set->_cursors = _next;
            if (_next) _next->_prev = _prev;
        }
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;

        enum FirstStep { kFirstStep };
        Cursor(EntitySet& set, FirstStep) : Cursor(set) { MoveNext(); }

        // Steps to the next older live member; false when there is none.
        bool MoveNext() {
            _currentGone = false;
            while (_index > 0) {
                --_index;
                if (_set->_list[static_cast<size_t>(_index)].IsAlive()) return true;
            }
            _index = -1;
            return false;
        }
        // The member the cursor stands on; null before the first step, after the last, and
        // once that member has left the set.
        T* Current() const {
            if (_currentGone || _index < 0 || static_cast<size_t>(_index) >= _set->_list.size()) return nullptr;
            return _set->_list[static_cast<size_t>(_index)].Get();
        }
        // Back to before the newest member.
        void Reset() {
            _index = static_cast<std::ptrdiff_t>(_set->_list.size());
            _currentGone = false;
        }
        // Part of the enumerator contract; the walk unlinks itself when it goes out of scope.
        void Dispose() {}

        // Range-for protocol (begin() has taken the first step).
        T* operator*() const { return Current(); }
        Cursor& operator++() {
            MoveNext();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return _index < 0; }

    private:
        friend class EntitySet;
        EntitySet* _set;
        std::ptrdiff_t _index;  // position in _list; the size before the first step, -1 after the last
        bool _currentGone = false;
        Cursor* _prev = nullptr;
        Cursor* _next = nullptr;
    };
#pragma GCC diagnostic pop

    EntitySet() = default;
    EntitySet(const EntitySet&) = delete;
    EntitySet& operator=(const EntitySet&) = delete;

    // Adds a new member and notifies; a member already held (or null) changes nothing.
    void Add(T* item) {
        engine::Ref<T> ref(item);
        if (!ref.Anchor()) return;
        if (!InsertAnchor(ref.Anchor().get())) return;
        _list.push_back(std::move(ref));
        Notify();
    }

    // Removes a member and notifies; false, without notifying, for a non-member.
    bool Remove(T* item) {
        engine::Ref<T> ref(item);
        if (!ref.Anchor() || !EraseAnchor(ref.Anchor().get())) return false;
        size_t position = 0;
        while (position < _list.size() && !(_list[position] == ref)) ++position;
        if (position < _list.size()) {
            _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(position));
            const auto removed = static_cast<std::ptrdiff_t>(position);
            for (Cursor* c = _cursors; c; c = c->_next) {
                if (removed < c->_index) --c->_index;
                else if (removed == c->_index) c->_currentGone = true;
            }
        }
        Notify();
        return true;
    }

    // Empties the set and notifies, also when it was empty already. Walks in progress end.
    void Clear() {
        _data.clear();
        _list.clear();
        for (Cursor* c = _cursors; c; c = c->_next) {
            c->_index = 0;
            c->_currentGone = true;
        }
        Notify();
    }

    bool Contains(const T* item) const {
        if (!item) return false;
        const void* anchor = engine::Ref<T>(const_cast<T*>(item)).Anchor().get();
        return std::binary_search(_data.begin(), _data.end(), anchor);
    }
    int Count() const { return static_cast<int>(_list.size()); }
    bool IsReadOnly() const { return false; }
    // The copy operation of the collection contract, which this set does not offer.
    void CopyTo(std::span<engine::Ref<T>>, int) const {
        throw std::logic_error("The method or operation is not implemented.");
    }

    // The members, oldest first (the set's own list: do not hold it across changes).
    const Members& Items() const { return _list; }

    // Removes an equal listener first (so re-adding moves it to the end), then calls it at
    // once with the members; that first call is not guarded. Unset listeners are ignored.
    void AddListener(const ChangeListener& listener) {
        if (!_onUpdate.AddOrMoveToEnd(listener)) return;
        const Members copy(_list);
        listener(copy);
    }
    void RemoveListener(const ChangeListener& listener) { _onUpdate.Remove(listener); }
    template <auto Method, class C>
    void AddListener(C* receiver) {
        AddListener(ChangeListener::template Of<Method>(receiver));
    }
    template <auto Method, class C>
    void RemoveListener(C* receiver) {
        RemoveListener(ChangeListener::template Of<Method>(receiver));
    }
    bool HasListener(const ChangeListener& listener) const { return _onUpdate.Contains(listener); }

    // A walk standing before the newest member (MoveNext takes the first step).
    Cursor GetEnumerator() { return Cursor(*this); }
    Cursor begin() { return Cursor(*this, Cursor::kFirstStep); }
    std::default_sentinel_t end() { return {}; }

private:
    void Notify() {
        if (_onUpdate.Empty()) return;
        const Members copy(_list);
        _onUpdate.ForEach([&](const ChangeListener& l) { l(copy); });
    }

    // Liveness anchors of the members, sorted. A vector keeps its capacity, so a pooled member
    // that leaves and comes back allocates nothing.
    std::vector<const void*> _data;
    bool InsertAnchor(const void* anchor) {
        auto at = std::lower_bound(_data.begin(), _data.end(), anchor);
        if (at != _data.end() && *at == anchor) return false;
        _data.insert(at, anchor);
        return true;
    }
    bool EraseAnchor(const void* anchor) {
        auto at = std::lower_bound(_data.begin(), _data.end(), anchor);
        if (at == _data.end() || *at != anchor) return false;
        _data.erase(at);
        return true;
    }
    Members _list;                          // members in order of addition
    MVVM::SnapshotListenerList<void(const Members&)> _onUpdate;
    Cursor* _cursors = nullptr;             // walks in progress
};

}  // namespace Core::DependencyManagement
