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

template <class T = void>
class ObservableCommand {
public:
    using PayloadType = T;
    using CommandListener = engine::Listener<void(const T&)>;

    ObservableCommand() = default;
    ObservableCommand(const ObservableCommand&) = delete;
    ObservableCommand& operator=(const ObservableCommand&) = delete;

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

    void Emit(const T& payload) {
        try {
            _listeners.ForEach([&](const CommandListener& l) { l(payload); });
        } catch (...) {
            engine::Log::Exception(std::current_exception(), nullptr);
        }
    }

    bool HasListener(const CommandListener& listener) const { return _listeners.Contains(listener); }
    size_t ListenerCount() const { return _listeners.Count(); }

private:
    SnapshotListenerList<void(const T&)> _listeners;
};

template <>
class ObservableCommand<void> {
public:
    using PayloadType = void;
    using CommandListener = engine::Listener<void()>;

    ObservableCommand() = default;
    ObservableCommand(const ObservableCommand&) = delete;
    ObservableCommand& operator=(const ObservableCommand&) = delete;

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

    void Emit() {
        try {
            _listeners.ForEach([](const CommandListener& l) { l(); });
        } catch (...) {
            engine::Log::Exception(std::current_exception(), nullptr);
        }
    }

    bool HasListener(const CommandListener& listener) const { return _listeners.Contains(listener); }
    size_t ListenerCount() const { return _listeners.Count(); }

private:
    SnapshotListenerList<void()> _listeners;
};

}  // namespace Core::MVVM
