/*
 * Update feeds real time to Tick, which at most once per cooldown offers the carrier's stack to
 * the registered interaction areas.
 */
#include "Modules/Stacking/BatchInteraction/ComponentBatchInteractor.h"

#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Stacking::BatchInteraction::ComponentBatchInteractor, "ComponentBatchInteractor");

namespace Modules::Stacking::BatchInteraction {

void ComponentBatchInteractor::Fields(engine::FieldVisitor& v) {
    ComponentBehaviour::Fields(v);
    v.Field("cooldown", cooldown);
}

void ComponentBatchInteractor::Update() { Tick(engine::Time::realtimeSinceStartup()); }

void ComponentBatchInteractor::Tick(double now) {
    Core::VMStack* stack = VM();
    if (!stack || stack->IsHidden.Value()) return;
    if (now < _readyTime) return;
    // Counted from this tick, not from the missed deadline, so a long frame gives one tick and no
    // burst: with 0.1, a tick at 5.25 allows the next at 5.35.
    _readyTime = now + cooldown;
    // Exchanges move items, never the carrier: its position holds for the whole tick.
    const glm::vec3 position = stack->transform().position();
    for (BatchInteractionArea* area : Interactors())
        if (area) area->Interact(*stack, position);
}

}  // namespace Modules::Stacking::BatchInteraction
