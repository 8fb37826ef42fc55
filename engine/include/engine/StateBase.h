#pragma once
// StateBase: a state of StateMachine. The machine calls OnEnter when the state becomes current,
// OnRun once per machine Run while it is current, and OnExit when another state replaces it.
// Every step does nothing unless a state overrides it.
namespace engine {

class StateBase {
public:
    virtual ~StateBase() = default;

    virtual void OnEnter() {}
    virtual void OnRun() {}
    virtual void OnExit() {}
};

}  // namespace engine
