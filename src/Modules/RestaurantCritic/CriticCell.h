#pragma once
// A critic table: a single-occupant spot gated by its node, with the seat the critic's body is
// placed on, the anchor of the order's guide pointer and the stack the served items land on.
#include "Modules/Navigation/UnitCellContainer.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::RestaurantCritic {

class CriticCell : public Navigation::UnitCellContainer {
public:
    engine::Ref<engine::Transform> _sittingPoint;
    engine::Ref<engine::Transform> _uiWorldPoint;
    engine::Ref<Stacking::Core::VMStack> _customerStack;

    engine::Transform* SittingPoint() const { return _sittingPoint.Get(); }
    engine::Transform* UIWorldPoint() const { return _uiWorldPoint.Get(); }
    Stacking::Core::VMStack* CustomerStack() const { return _customerStack.Get(); }

    void Fields(engine::FieldVisitor& v) override {
        UnitCellContainer::Fields(v);
        v.Field("_sittingPoint", _sittingPoint);
        v.Field("_uiWorldPoint", _uiWorldPoint);
        v.Field("_customerStack", _customerStack);
    }
};

}  // namespace Modules::RestaurantCritic
