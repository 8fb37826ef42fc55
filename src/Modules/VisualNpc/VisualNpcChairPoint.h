#pragma once
// A chair for a visitor: where it walks to, and where its seated body goes.
#include "Modules/Navigation/UnitCellContainer.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::VisualNpc {

class VisualNpcChairPoint : public Navigation::UnitCellContainer {
public:
    engine::Ref<engine::Transform> _npcSittingPoint;

    engine::Transform* NpcSittingPoint() const { return _npcSittingPoint.Get(); }
    void Fields(engine::FieldVisitor& v) override {
        UnitCellContainer::Fields(v);
        v.Field("_npcSittingPoint", _npcSittingPoint);
    }
};

}  // namespace Modules::VisualNpc
