/*
 * Holds one state object per concrete type and switches between them, either by SetState or by
 * transitions whose conditions Run tests. Both routes end in Enter, which calls the old state's
 * OnExit and then the new one's OnEnter. A state must be added before SetState or a transition
 * names it, because Find throws for an unknown type.
 */
#include "engine/StateMachine.h"

#include <stdexcept>
#include <string>

#include "engine/Format.h"
#include "engine/Object.h"

namespace engine {

namespace {
// The class name without its namespaces ("Modules::Critic::SitDownState" -> "SitDownState");
// qualifiers inside template arguments stay.
std::string ShortTypeName(const std::type_info& type) {
    const std::string full = DemangledTypeName(type);
    size_t start = 0;
    // Only a "::" outside brackets moves the start: "Modules::Box<Game::Item>" gives 9, so
    // "Box<Game::Item>" is returned.
    int depth = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

[[noreturn]] void ThrowMissing(const std::type_info& type) {
    throw std::invalid_argument(Format("You didn't add the <{0}> state!", ShortTypeName(type)));
}
}  // namespace

void StateMachine::AddState(std::unique_ptr<StateBase> state) {
    if (!state) throw std::invalid_argument("A state machine cannot hold a null state.");
    const std::type_index type(typeid(*state));
    for (const auto& e : _states)
        if (e.type == type)
            throw std::invalid_argument("The state <" + ShortTypeName(typeid(*state)) + "> is already added.");
    _states.push_back(Entry{type, std::move(state)});
}

void StateMachine::AddTransition(const std::type_info* from, const std::type_info& to,
                                 std::function<bool()> condition) {
    if (!condition) throw std::invalid_argument("A transition needs a condition.");
    if (from) Find(*from);
    // The pointer to the target stays valid while _states grows, because each entry owns its state
    // through a unique_ptr.
    _transitions.push_back(Transition{from, &Find(to), std::move(condition)});
}

StateBase* StateMachine::TryFind(const std::type_info& type) const {
    const std::type_index wanted(type);
    for (const auto& e : _states)
        if (e.type == wanted) return e.state.get();
    return nullptr;
}

StateBase& StateMachine::Find(const std::type_info& type) const {
    if (StateBase* state = TryFind(type)) return *state;
    ThrowMissing(type);
}

void StateMachine::SetState(const std::type_info& type) { Enter(Find(type)); }

void StateMachine::Enter(StateBase& next) {
    // Setting the current state again runs neither OnExit nor OnEnter.
    if (_current == &next) return;
    if (_exiting) throw std::logic_error("A state cannot be set while the current state exits.");
    if (_current) {
        _exiting = true;
        try {
            _current->OnExit();
        } catch (...) {
            // Without this reset, one throwing OnExit would block later changes; the old state
            // stays current.
            _exiting = false;
            throw;
        }
        _exiting = false;
    }
    // Assigned before OnEnter, so a SetState made inside OnEnter exits this state and not the one
    // already left.
    _current = &next;
    next.OnEnter();
}

void StateMachine::Run() {
    if (_transitionsEnabled) {
        const Transition* taken = nullptr;
        // Index walks: a condition may add transitions (the vector may grow).
        for (size_t i = 0; i < _transitions.size() && !taken; ++i)
            if (!_transitions[i].from && _transitions[i].condition()) taken = &_transitions[i];
        // Transitions without a from state come first; one that is taken hides the state's own,
        // even if it leads to the current state.
        if (!taken && _current) {
            const std::type_index current(typeid(*_current));
            for (size_t i = 0; i < _transitions.size() && !taken; ++i) {
                const Transition& t = _transitions[i];
                if (t.from && std::type_index(*t.from) == current && t.condition()) taken = &t;
            }
        }
        if (taken) Enter(*taken->to);
    }
    // A state entered just above already runs in this call.
    if (_current) _current->OnRun();
}

}  // namespace engine
