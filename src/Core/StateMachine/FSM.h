#pragma once
// FSM<TSubject, TState>: the framework's state machine over one subject (an actor's model).
// It holds the current state and has no update of its own: states act in Enter, in callbacks
// they set up and in per-frame operations their own base adds, and leave by changing state.
//
// - Init(subject, state) stores the subject and enters the state; a state current from an
//   earlier run is not exited.
// - SetState(next) exits the current state, binds `next` to this machine and enters it. Setting
//   the current state object again exits and re-enters it.
// - State() throws std::logic_error "FSM not initialized" before any state was entered.
// - A replaced state stays alive until that call returns, whatever call of its own replaced it
//   (Enter, a Tick its owner calls, a callback it set up): the machine keeps replaced states
//   until a state change in a later frame (without a running engine, until the machine goes),
//   and State() hands out a shared reference.
// - The subject is an engine object (an actor's component, or an interface a component
//   implements), held as engine::Ref: Subject() throws MissingReferenceError once it is
//   destroyed. The machine is usually a field of its subject, so TSubject may be incomplete
//   where FSM<TSubject, TState> is named.
// Main thread only.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace Core::StateMachine {

template <class TSubject, class TState>
class AState;

namespace detail {
// The running engine's frame count, -1 without an engine.
int64_t CurrentFrame();
}  // namespace detail

template <class TSubject, class TState>
class FSM {
public:
    FSM() = default;
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;
    FSM(FSM&&) = delete;
    FSM& operator=(FSM&&) = delete;

    TSubject& Subject() const { return *_subject; }
    void SetSubject(TSubject& subject) { _subject = engine::Ref<TSubject>(subject); }

    void Init(TSubject& subject, std::shared_ptr<TState> initState) {
        _subject = engine::Ref<TSubject>(subject);
        // Room for a few changes within one frame, so later frames' changes allocate nothing.
        if (_retired.capacity() < kRetiredReserve) _retired.reserve(kRetiredReserve);
        EnterState(std::move(initState));
    }

    void EnterState(std::shared_ptr<TState> newState) {
        if (!newState) throw std::invalid_argument("FSM cannot enter a null state.");
        if (_state != newState) Retire(std::exchange(_state, newState));
        newState->Init(*this);
        newState->Enter();
    }

    std::shared_ptr<TState> State() const {
        if (!_state) throw std::logic_error("FSM not initialized");
        return _state;
    }
    void SetState(std::shared_ptr<TState> value) {
        if (!value) throw std::invalid_argument("FSM cannot enter a null state.");
        if (std::shared_ptr<TState> old = _state) old->Exit();
        EnterState(std::move(value));
    }
    bool IsInitialized() const { return _state != nullptr; }

    // Lets states tell whether this machine still exists.
    std::weak_ptr<const void> LifeToken() const { return _life; }

private:
    static constexpr size_t kRetiredReserve = 4;
    struct Retired {
        std::shared_ptr<TState> state;
        int64_t frame;
    };
    void Retire(std::shared_ptr<TState> old) {
        const int64_t frame = detail::CurrentFrame();
        // Calls into states retired in an earlier frame have all returned.
        std::erase_if(_retired, [frame](const Retired& r) { return r.frame != frame; });
        if (old) _retired.push_back(Retired{std::move(old), frame});
    }

    engine::Ref<TSubject> _subject;
    std::shared_ptr<TState> _state;
    std::vector<Retired> _retired;
    std::shared_ptr<const void> _life = std::make_shared<int>(0);
};

}  // namespace Core::StateMachine
