#pragma once
// An event: ObservableCommand<> has no argument, ObservableCommand<T> one payload. Listeners run
// only when it is emitted (never on subscription), in subscription order; a listener is held
// once and re-adding moves it to the end. An exception from a listener is logged and ends that
// emission. Emitting allocates nothing. Not copyable or movable.
#include <cstddef>
#include <exception>

#include "Core/MVVM/SnapshotListenerList.h"
#include "engine/Listener.h"
#include "engine/Log.h"

namespace Core::MVVM {

namespace detail {
// The listener list both command forms share.
template <class Sig>
class CommandListeners {
public:
    using CommandListener = engine::Listener<Sig>;

    CommandListeners() = default;
    CommandListeners(const CommandListeners&) = delete;
    CommandListeners& operator=(const CommandListeners&) = delete;

    void AddListener(const CommandListener& listener) { _listeners.AddOrMoveToEnd(listener); }
    void RemoveListener(const CommandListener& listener) { _listeners.Remove(listener); }
    template <auto Method, class C>
    void AddListener(C* receiver) {
        AddListener(CommandListener::template Of<Method>(receiver));
    }
    template <auto Method, class C>
    void RemoveListener(C* receiver) {
        RemoveListener(CommandListener::template Of<Method>(receiver));
    }
    bool HasListener(const CommandListener& listener) const { return _listeners.Contains(listener); }
    size_t ListenerCount() const { return _listeners.Count(); }

protected:
    // Calls every listener with `call(listener)`; a throwing one is logged and ends the emission.
    template <class F>
    void EmitWith(F&& call) {
        try {
            _listeners.ForEach(call);
        } catch (...) {
            engine::Log::Exception(std::current_exception(), nullptr);
        }
    }

private:
    SnapshotListenerList<Sig> _listeners;
};
}  // namespace detail

template <class T = void>
class ObservableCommand : public detail::CommandListeners<void(const T&)> {
public:
    using PayloadType = T;

    void Emit(const T& payload) {
        this->EmitWith([&](const typename ObservableCommand::CommandListener& l) { l(payload); });
    }
};

template <>
class ObservableCommand<void> : public detail::CommandListeners<void()> {
public:
    using PayloadType = void;

    void Emit() {
        EmitWith([](const CommandListener& l) { l(); });
    }
};

}  // namespace Core::MVVM
