#pragma once
// The listener list behind observables and entity sets. A walk sees the list as it was when
// the walk began: listeners added or removed meanwhile take effect from the next walk. The
// list is shared with running walks rather than copied, so a walk allocates nothing; a change
// made while a walk holds the list builds a new one, otherwise the list changes in place.
// Listeners whose receiver was destroyed are skipped by walks and dropped at the next change.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Listener.h"

namespace Core::MVVM {

template <class Sig>
class SnapshotListenerList;

template <class... A>
class SnapshotListenerList<void(A...)> {
public:
    using ListenerType = engine::Listener<void(A...)>;
    using Entries = std::vector<ListenerType>;

    // Appends the listener, first removing an equal one, so re-adding moves it to the end.
    // False (and nothing changes) for an unset or dead listener.
    bool AddOrMoveToEnd(const ListenerType& listener) {
        if (!listener.IsAlive()) return false;
        Entries& entries = Writable();
        std::erase_if(entries, [&](const ListenerType& e) { return !e.IsAlive() || e == listener; });
        entries.push_back(listener);
        return true;
    }

    bool Remove(const ListenerType& listener) {
        if (!_entries || !listener.IsSet()) return false;
        bool held = false;
        for (const auto& e : *_entries)
            if (e == listener) held = true;
        if (!held) return false;
        std::erase_if(Writable(), [&](const ListenerType& e) { return !e.IsAlive() || e == listener; });
        return true;
    }

    bool Contains(const ListenerType& listener) const {
        if (!_entries) return false;
        for (const auto& e : *_entries)
            if (e == listener && e.IsAlive()) return true;
        return false;
    }

    // Live listeners.
    size_t Count() const {
        size_t n = 0;
        if (_entries)
            for (const auto& e : *_entries) n += e.IsAlive() ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Clear() {
        if (_entries) Writable().clear();
    }

    // Room for n listeners, so adding up to n later allocates nothing (an object made ahead).
    void Reserve(size_t n) { Writable().reserve(n); }

    // The list of this moment; later changes do not affect it.
    std::shared_ptr<const Entries> Snapshot() const { return _entries; }

    // Calls f(listener) for every live listener of this moment, in order. Exceptions pass.
    template <class F>
    void ForEach(F&& f) const {
        const std::shared_ptr<const Entries> snapshot = _entries;
        if (!snapshot) return;
        for (const auto& listener : *snapshot)
            if (listener.IsAlive()) f(listener);
    }

private:
    Entries& Writable() {
        if (!_entries) {
            _entries = std::make_shared<Entries>();
        } else if (_entries.use_count() > 1) {
            _entries = std::make_shared<Entries>(*_entries);  // a walk holds the old one
        }
        return *_entries;
    }

    std::shared_ptr<Entries> _entries;
};

}  // namespace Core::MVVM
