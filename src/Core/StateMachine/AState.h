#pragma once
// AState<TSubject, TState>: a state of FSM<TSubject, TState> (TState derives from this). A state
// reads the machine's subject and moves the machine on with ChangeState, usually to a fresh
// state object: ChangeState<SNext>() makes a new SNext each time, states are not reused and
// keep their per-visit data in their own fields. A state changing state inside its own Enter
// has its Exit run at once and should return right after the change.
// States are made with std::make_shared (the machine shares them, see FSM.h).
#include <memory>
#include <stdexcept>
#include <utility>

#include "Core/StateMachine/FSM.h"

namespace Core::StateMachine {

template <class TSubject, class TState>
class AState : public std::enable_shared_from_this<AState<TSubject, TState>> {
public:
    using Machine = FSM<TSubject, TState>;

    virtual ~AState() = default;

    TSubject& Subject() const { return Fsm().Subject(); }

    void Init(Machine& fsm) {
        _fsm = &fsm;
        _fsmLife = fsm.LifeToken();
    }

    void ChangeState(std::shared_ptr<TState> nextState) {
        // Keeps this state alive through the change even when nothing else holds it.
        const auto self = this->weak_from_this().lock();
        Fsm().SetState(std::move(nextState));
    }
    template <class TNext, class... Args>
    void ChangeState(Args&&... args) {
        static_assert(std::is_base_of_v<TState, TNext>, "the next state must derive from the machine's state type");
        ChangeState(std::shared_ptr<TState>(std::make_shared<TNext>(std::forward<Args>(args)...)));
    }

    virtual void Enter() {}
    virtual void Exit() {}

protected:
    Machine& Fsm() const {
        if (!_fsm) throw std::logic_error("The state is not bound to an FSM.");
        if (_fsmLife.expired()) throw std::logic_error("The state's FSM no longer exists.");
        return *_fsm;
    }

private:
    Machine* _fsm = nullptr;
    std::weak_ptr<const void> _fsmLife;
};

}  // namespace Core::StateMachine
