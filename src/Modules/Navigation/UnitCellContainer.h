#pragma once
// A single-occupant place that is available while its node is unlocked and, only then, while
// the subclass's own test passes (a locked container never asks it).
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Navigation/UnitCell.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Navigation {

class UnitCellContainer : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<Progression::ProgressionNode> _node;

    void Fields(engine::FieldVisitor& v) override;

    // The UnitCell on this object (looked up on first use and cached), or none.
    UnitCell* Cell();
    // False without a node.
    bool IsUnlocked();
    virtual bool IsUnlockedAdditive() { return true; }

protected:
    engine::Ref<UnitCell> _unitCell;
};

}  // namespace Modules::Navigation
