/*
 * Supplies the frame number by which FSM::Retire decides which replaced states to drop.
 */
#include "Core/StateMachine/FSM.h"

#include "engine/Engine.h"

namespace Core::StateMachine::detail {

int64_t CurrentFrame() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine ? engine->time().frameCount : -1;
}

}  // namespace Core::StateMachine::detail
