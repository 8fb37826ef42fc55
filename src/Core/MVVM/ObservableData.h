#pragma once
// One observable value. Writing a value equal to the current one does nothing; any other value
// notifies every listener once, in subscription order. A new listener is called at once with
// the current value (that call is not guarded: its exception reaches the subscriber). During a
// notification an exception from a listener is logged and ends that notification; the value
// stays as set.
//
// Listeners receive the value by const reference and notifications allocate nothing. A
// listener that writes the value starts a nested notification that runs to its end first; the
// listeners still due in the outer one then get the value the outer one started with (kept
// aside at the nested write). A listener taking its argument by reference and writing this
// same observable sees its argument change; take it by value in that case.
//
// Not copyable or movable: listeners and running walks refer to it by address.
#include <cmath>
#include <concepts>
#include <cstddef>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "Core/MVVM/SnapshotListenerList.h"
#include "engine/Listener.h"
#include "engine/Log.h"

namespace Core::MVVM {

template <class T>
class ObservableData {
public:
    using ValueType = T;
    using ValueListener = engine::Listener<void(const T&)>;

    ObservableData()
        requires std::is_default_constructible_v<T>
    = default;
    explicit ObservableData(T value) : _value(std::move(value)) {}
    ~ObservableData() { DetachWalks(); }
    ObservableData(const ObservableData&) = delete;
    ObservableData& operator=(const ObservableData&) = delete;

    const T& Value() const { return _value; }

    // Notifies only when the value differs from the current one.
    void SetValue(T value) {
        if (Same(_value, value)) return;
        PreserveForWalks();
        _value = std::move(value);
        Touch();
    }

    // For a value changed in place: change it through this reference, then call Touch().
    T& MutableValue() {
        PreserveForWalks();
        return _value;
    }

    // Notifies the listeners with the current value without changing it.
    void Touch() {
        const auto snapshot = _listeners.Snapshot();
        if (!snapshot || snapshot->empty()) return;
        Walk walk(*this);
        try {
            for (const auto& listener : *snapshot) {
                if (!listener.IsAlive()) continue;
                listener(*walk.value);
            }
        } catch (...) {
            engine::Log::Exception(std::current_exception(), nullptr);
        }
    }

    // Ignores an unset (or dead) listener; re-adding moves it to the end. Calls it at once.
    void AddListener(const ValueListener& listener) {
        if (!_listeners.AddOrMoveToEnd(listener)) return;
        Walk walk(*this);
        listener(*walk.value);
    }
    void RemoveListener(const ValueListener& listener) { _listeners.Remove(listener); }

    // receiver->Method(value): data.AddListener<&Foo::OnValue>(this).
    template <auto Method, class C>
    void AddListener(C* receiver) {
        AddListener(ValueListener::template Of<Method>(receiver));
    }
    template <auto Method, class C>
    void RemoveListener(C* receiver) {
        RemoveListener(ValueListener::template Of<Method>(receiver));
    }

    bool HasListener(const ValueListener& listener) const { return _listeners.Contains(listener); }
    size_t ListenerCount() const { return _listeners.Count(); }
    // Room for n listeners, so adding up to n later allocates nothing.
    void ReserveListeners(size_t n) { _listeners.Reserve(n); }

private:
    // One notification (or first call) in progress; frames form a stack through `outer`. A
    // frame lives on the stack of the walk and unlinks itself when it ends (GCC cannot see that).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
    struct Walk {
        explicit Walk(ObservableData& d) : owner(&d), value(&d._value), outer(d._walks) { d._walks = this; }
        ~Walk() {
            if (owner) owner->_walks = outer;
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        ObservableData* owner;
        const T* value;
        Walk* outer;
        std::optional<T> saved;
    };
#pragma GCC diagnostic pop

    static bool Same(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else if constexpr (std::equality_comparable<T>) {
            return a == b;
        } else {
            return false;  // no equality: every write is a change
        }
    }

    // Walks still reading the stored value keep the old one before it is overwritten.
    void PreserveForWalks() {
        for (Walk* w = _walks; w; w = w->outer) {
            if (w->value != &_value) continue;
            w->saved.emplace(_value);
            w->value = &*w->saved;
        }
    }

    // Destroyed from inside its own notification: the running walks go on with their value.
    void DetachWalks() {
        for (Walk* w = _walks; w; w = w->outer) {
            if (w->value == &_value) {
                w->saved.emplace(_value);
                w->value = &*w->saved;
            }
            w->owner = nullptr;
        }
        _walks = nullptr;
    }

    T _value{};
    SnapshotListenerList<void(const T&)> _listeners;
    Walk* _walks = nullptr;
};

}  // namespace Core::MVVM
