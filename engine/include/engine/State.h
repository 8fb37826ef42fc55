#pragma once
// State<TInitializer>: a StateMachine state bound to the actor it works for (its initializer).
// The actor is held weakly: Initializer() throws MissingReferenceError once it is destroyed, so
// a step that outlives its actor fails loudly instead of touching freed memory.
#include <type_traits>

#include "engine/Object.h"
#include "engine/StateBase.h"

namespace engine {

template <class TInitializer>
    requires std::is_polymorphic_v<TInitializer>
class State : public StateBase {
public:
    explicit State(TInitializer& initializer) : _initializer(&initializer) {}

    TInitializer& Initializer() const { return *_initializer; }
    // The weak reference, for steps that must check whether the actor still exists.
    const Ref<TInitializer>& InitializerRef() const { return _initializer; }

private:
    Ref<TInitializer> _initializer;
};

}  // namespace engine
