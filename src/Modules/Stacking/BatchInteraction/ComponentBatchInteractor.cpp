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
    _readyTime = now + cooldown;
    for (BatchInteractionArea* area : Interactors())
        if (area) area->Interact(*stack);
}

}  // namespace Modules::Stacking::BatchInteraction
