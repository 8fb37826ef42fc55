/*
 * Loads the node reference, finds the cell when needed and answers whether the place is open.
 */
#include "Modules/Navigation/UnitCellContainer.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Navigation::UnitCellContainer, "UnitCellContainer");

namespace Modules::Navigation {

void UnitCellContainer::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_node", _node);
}

UnitCell* UnitCellContainer::Cell() {
    // A miss is not remembered, so a cell added later is found on the next call.
    if (!_unitCell.IsAlive()) _unitCell.Reset(GetComponent<UnitCell>());
    return _unitCell.Get();
}

bool UnitCellContainer::IsUnlocked() {
    const Progression::ProgressionNode* node = _node.Get();
    return node && node->Unlocked.Value() && IsUnlockedAdditive();
}

}  // namespace Modules::Navigation
