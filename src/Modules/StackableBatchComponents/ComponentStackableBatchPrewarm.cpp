/*
 * Listens to the scene manager while enabled and, when Prewarm fires, picks a target amount and
 * calls FillOne until the batch holds it; items already there count towards it.
 */
#include "Modules/StackableBatchComponents/ComponentStackableBatchPrewarm.h"

#include <cmath>

#include "Modules/StackableBatchComponents/BatchFill.h"
#include "engine/Random.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::StackableBatchComponents::ComponentStackableBatchPrewarm, "ComponentStackableBatchPrewarm");

namespace Modules::StackableBatchComponents {

using LevelManagement::Manager::ServiceSceneManager;

void ComponentStackableBatchPrewarm::Fields(engine::FieldVisitor& v) {
    ComponentBehaviour::Fields(v);
    v.Field("percent", percent);
}

void ComponentStackableBatchPrewarm::OnEnable() {
    _manager = ServiceSceneManager::Container.Resolve(true);
    if (ServiceSceneManager* m = _manager.Get()) m->Prewarm.AddListener<&ComponentStackableBatchPrewarm::OnPrewarm>(this);
}

void ComponentStackableBatchPrewarm::OnDisable() {
    if (ServiceSceneManager* m = _manager.Get()) m->Prewarm.RemoveListener<&ComponentStackableBatchPrewarm::OnPrewarm>(this);
    _manager.Reset(nullptr);
}

void ComponentStackableBatchPrewarm::OnPrewarm() {
    auto* batch = VM();
    if (!batch) return;
    const int32_t capacity = batch->Capacity.Value();
    const auto low = static_cast<int32_t>(std::floor(percent * static_cast<float>(capacity)));
    // Range needs low below capacity: percent 0.5 of 9 gives 4 and a target of 4 to 8, while
    // percent 1 gives 9 and skips the draw.
    const int32_t target = low >= capacity ? low : engine::Random::Range(low, capacity);
    // A failed FillOne must end the loop, as Amount might then never reach the target.
    while (batch->Amount.Value() < target)
        if (!FillOne(*batch, *this, _warned)) return;
}

}  // namespace Modules::StackableBatchComponents
