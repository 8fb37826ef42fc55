#pragma once
// StateMachine: a finite-state machine whose states are registered by type.
//
//   engine::StateMachine machine;
//   machine.AddStates(std::make_unique<Awaiting>(*this), std::make_unique<Cleaning>(*this));
//   machine.AddAnyTransition<Manual>([self = engine::Ref(this)] { return self->IsManual(); });
//   machine.AddTransition<Awaiting, Cleaning>([...] { return boosterActive; });
//   machine.SetState<Awaiting>();
//   machine.Run();   // once per frame
//
// - SetState<T>() exits the current state, makes the registered T current and enters it. When T
//   is already current nothing happens. A state may set another state from its own OnEnter or
//   OnRun (the hand-over runs at once, nested); setting a state while a state exits is refused
//   with std::logic_error, since the machine is between two states then.
// - Run() first tests the transitions when they are enabled: those from any state in the order
//   added, then those leaving the current state in the order added. The first whose condition
//   holds is taken (a transition to the current state changes nothing) and no other is tested.
//   Then the current state's OnRun runs.
// - Naming a type that was not registered (SetState, GetState, AddTransition) throws
//   std::invalid_argument "You didn't add the <Name> state!"; registering a type twice throws.
// - States are owned by the machine and live as long as it does, so a state that is left
//   inside one of its own steps is never freed under that step.
// Nothing here allocates after set-up: Run and SetState walk small vectors.
// Main thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/StateBase.h"

namespace engine {

class StateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    // Moving keeps the states where they are (they are owned through pointers); never move a
    // machine from inside one of its own steps.
    StateMachine(StateMachine&&) noexcept = default;
    StateMachine& operator=(StateMachine&&) noexcept = default;

    // Registers a state under its dynamic type.
    void AddState(std::unique_ptr<StateBase> state);
    template <class... TStates>
    void AddStates(std::unique_ptr<TStates>... states) {
        (AddState(std::unique_ptr<StateBase>(std::move(states))), ...);
    }

    template <class TFrom, class TTo>
    void AddTransition(std::function<bool()> condition) {
        AddTransition(&typeid(TFrom), typeid(TTo), std::move(condition));
    }
    template <class TTo>
    void AddAnyTransition(std::function<bool()> condition) {
        AddTransition(nullptr, typeid(TTo), std::move(condition));
    }

    bool transitionsEnabled() const { return _transitionsEnabled; }
    void SetTransitionsEnabled(bool value) { _transitionsEnabled = value; }

    template <class T>
    void SetState() {
        SetState(typeid(T));
    }
    void SetState(const std::type_info& type);

    template <class T>
    T& GetState() const {
        return static_cast<T&>(Find(typeid(T)));
    }
    // The registered T, or null when none was added.
    template <class T>
    T* FindState() const {
        return static_cast<T*>(TryFind(typeid(T)));
    }
    // The current state, null before the first SetState.
    StateBase* currentState() const { return _current; }
    template <class T>
    bool IsCurrent() const {
        return _current && std::type_index(typeid(*_current)) == std::type_index(typeid(T));
    }
    size_t stateCount() const { return _states.size(); }

    void Run();

private:
    struct Entry {
        std::type_index type;
        std::unique_ptr<StateBase> state;
    };
    struct Transition {
        const std::type_info* from;  // null: from any state
        StateBase* to;
        std::function<bool()> condition;
    };

    void AddTransition(const std::type_info* from, const std::type_info& to, std::function<bool()> condition);
    StateBase& Find(const std::type_info& type) const;
    StateBase* TryFind(const std::type_info& type) const;
    void Enter(StateBase& next);

    std::vector<Entry> _states;
    std::vector<Transition> _transitions;
    StateBase* _current = nullptr;
    bool _transitionsEnabled = true;
    bool _exiting = false;
};

}  // namespace engine
