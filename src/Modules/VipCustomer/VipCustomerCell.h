#pragma once
// A VIP arrival spot: a single-occupant cell gated by its node, with the coin pile the VIP
// standing there pays into.
#include "Modules/Looting/ModelLootableBatch.h"
#include "Modules/Navigation/UnitCellContainer.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::VipCustomer {

class VipCustomerCell : public Navigation::UnitCellContainer {
public:
    engine::Ref<Looting::ModelLootableBatch> _lootableBatch;

    Looting::ModelLootableBatch* LootableBatch() const { return _lootableBatch.Get(); }

    void Fields(engine::FieldVisitor& v) override {
        UnitCellContainer::Fields(v);
        v.Field("_lootableBatch", _lootableBatch);
    }
};

}  // namespace Modules::VipCustomer
