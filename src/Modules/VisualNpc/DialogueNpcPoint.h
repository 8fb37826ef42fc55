#pragma once
// A dialogue spot: its own cell for the first speaker and a second cell for the other; free only
// while both are empty.
#include "Modules/Navigation/UnitCell.h"
#include "Modules/Navigation/UnitCellContainer.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::VisualNpc {

class DialogueNpcPoint : public Navigation::UnitCellContainer {
public:
    engine::Ref<Navigation::UnitCell> _secondUnitCell;

    Navigation::UnitCell* SecondCell() const { return _secondUnitCell.Get(); }
    bool IsUnlockedAdditive() override {
        const Navigation::UnitCell* second = _secondUnitCell.Get();
        return second && second->IsEmpty();
    }
    void Fields(engine::FieldVisitor& v) override {
        UnitCellContainer::Fields(v);
        v.Field("_secondUnitCell", _secondUnitCell);
    }
};

}  // namespace Modules::VisualNpc
