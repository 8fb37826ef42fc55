#include "Modules/StackableShowcase/ComponentStackableShowcase.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::StackableShowcase::ComponentStackableShowcase, "ComponentStackableShowcase");

namespace Modules::StackableShowcase {

void ComponentStackableShowcase::Fields(engine::FieldVisitor& v) {
    MarkerEntity::Fields(v);
    v.Field("capacityTable", capacityTable);
}

void ComponentStackableShowcase::Awake() {
    // The listener is called at once; a table without a node has only its first row to give.
    if (auto* level = capacityTable.NodeProgress())
        level->AddListener<&ComponentStackableShowcase::OnLevel>(this);
    else if (!capacityTable.levels.empty())
        Batch().Capacity.SetValue(capacityTable.levels.front());
}

void ComponentStackableShowcase::OnDestroy() {
    if (auto* level = capacityTable.NodeProgress()) level->RemoveListener<&ComponentStackableShowcase::OnLevel>(this);
}

void ComponentStackableShowcase::OnLevel(const int32_t&) { Batch().Capacity.SetValue(capacityTable.Value()); }

}  // namespace Modules::StackableShowcase
