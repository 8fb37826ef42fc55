#pragma once
// Listeners are pairs (receiver, operation). Two listeners made from the same live receiver and
// method compare equal, so a component unsubscribes by naming its own method again. When the
// receiver is an engine Object, the listener holds it weakly and reads as dead once it is
// destroyed; lists skip and drop dead listeners, so a forgotten listener never calls freed memory.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

template <class Sig>
class Listener;

template <class R, class... A>
class Listener<R(A...)> {
public:
    using Function = std::function<R(A...)>;

    Listener() = default;

    // A listener calling receiver->*Method.
    template <auto Method, class C>
    static Listener Of(C* receiver) {
        Listener l;
        l._receiver = const_cast<void*>(static_cast<const void*>(receiver));
        l._invoke = &CallMethod<Method, C>;
        l.BindLife(receiver);
        return l;
    }
    template <auto Method, class C>
    static Listener Of(C& receiver) {
        return Of<Method>(&receiver);
    }

    // A listener calling a function object. Its identity is this listener (and its copies).
    static Listener Fn(Function f) {
        Listener l;
        l._fn = std::make_shared<Function>(std::move(f));
        l._invoke = &CallFunction;
        return l;
    }
    // Same, but dead once `owner` is destroyed.
    static Listener Fn(const Object& owner, Function f) {
        Listener l = Fn(std::move(f));
        l._life = owner.LifeAnchor();
        l._hasLife = true;
        return l;
    }

    bool IsSet() const { return _invoke != nullptr; }
    // False once an Object receiver (or owner) is destroyed.
    bool IsAlive() const { return _invoke && (!_hasLife || (_life && _life->object)); }

    R operator()(A... args) const {
        if (!IsAlive()) throw MissingReferenceError("The receiver of this listener has been destroyed.");
        return _invoke(_receiver, _fn.get(), std::forward<A>(args)...);
    }

    bool operator==(const Listener& other) const {
        if (_fn || other._fn) return _fn == other._fn;
        // The anchor tells a receiver from a later object built at the same address.
        return _receiver == other._receiver && _invoke == other._invoke && _life == other._life;
    }

    // The receiver, for diagnostics (null for function listeners).
    const void* receiver() const { return _receiver; }

private:
    using Invoker = R (*)(void*, Function*, A...);

    template <auto Method, class C>
    static R CallMethod(void* receiver, Function*, A... args) {
        return (static_cast<C*>(receiver)->*Method)(std::forward<A>(args)...);
    }
    static R CallFunction(void*, Function* f, A... args) { return (*f)(std::forward<A>(args)...); }

    template <class C>
    void BindLife(C* receiver) {
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, C>) {
            object = receiver;
        } else if constexpr (std::is_polymorphic_v<C>) {
            object = dynamic_cast<const Object*>(receiver);
        }
        if (object) {
            _life = object->LifeAnchor();
            _hasLife = true;
        }
    }

    void* _receiver = nullptr;
    Invoker _invoke = nullptr;
    std::shared_ptr<Function> _fn;
    std::shared_ptr<detail::LifeState> _life;
    bool _hasLife = false;
};

// An ordered list of distinct listeners that tolerates changes during a walk: a removed entry
// is skipped, an added one waits for the next walk; dead listeners are skipped and dropped.
template <class Sig>
class ListenerList;

template <class R, class... A>
class ListenerList<R(A...)> {
public:
    using ListenerType = Listener<R(A...)>;

    // False when an equal listener is already in the list.
    bool Add(const ListenerType& listener) {
        if (!listener.IsSet() || Contains(listener)) return false;
        _entries.push_back(listener);
        return true;
    }
    bool Remove(const ListenerType& listener) {
        for (auto& e : _entries) {
            if (e.IsSet() && e.IsAlive() && e == listener) {
                e = ListenerType();
                _holes = true;
                Compact();
                return true;
            }
        }
        return false;
    }
    bool Contains(const ListenerType& listener) const {
        for (const auto& e : _entries)
            if (e.IsSet() && e == listener && e.IsAlive()) return true;
        return false;
    }
    void Clear() {
        for (auto& e : _entries) e = ListenerType();
        _holes = true;
        Compact();
    }
    // Live listeners.
    size_t Count() const {
        size_t n = 0;
        for (const auto& e : _entries) n += e.IsAlive() ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    // Calls each listener present when the walk began, in the order added. An exception from a
    // listener ends the walk and propagates.
    template <class... Args>
    void Invoke(Args&&... args) {
        ForEach([&](const ListenerType& l) { l(args...); });
    }

    // Calls f(listener) for each live listener present when the walk began.
    template <class F>
    void ForEach(F&& f) {
        WalkGuard guard(*this);
        const size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            if (!_entries[i].IsSet()) continue;
            if (!_entries[i].IsAlive()) {
                _entries[i] = ListenerType();
                _holes = true;
                continue;
            }
            ListenerType current = _entries[i];  // the entry may be removed while it runs
            f(current);
        }
    }

private:
    struct WalkGuard {
        explicit WalkGuard(ListenerList& l) : list(l) { ++list._walking; }
        ~WalkGuard() {
            --list._walking;
            list.Compact();
        }
        ListenerList& list;
    };
    void Compact() {
        if (_walking > 0 || !_holes) return;
        std::erase_if(_entries, [](const ListenerType& e) { return !e.IsAlive(); });
        _holes = false;
    }

    std::vector<ListenerType> _entries;
    int _walking = 0;
    bool _holes = false;
};

}  // namespace engine
