#pragma once
// The dispatcher of checkout counters: customers buying one of productVariants pay here. Only
// active, enabled counters are offered, so a disabled counter never sells. A member of its
// entity set while enabled, so customers choose among the dispatchers by their variants.
#include <span>
#include <vector>

#include "Core/DependencyManagement/EntitySet.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcher.h"
#include "Modules/CustomerSystem/ModelCashbox.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "engine/FieldVisitor.h"

namespace Modules::CustomerSystem::Dispatching {

class CustomerDispatcherCashbox : public CustomerDispatcher<ModelCashbox> {
public:
    std::vector<engine::Ref<Stacking::Core::StackableDefinition>> productVariants;
    std::vector<engine::Ref<ModelCashbox>> items;

    static ::Core::DependencyManagement::EntitySet<CustomerDispatcherCashbox>& Set();

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    std::span<const engine::Ref<ModelCashbox>> Items() override { return items; }
    bool CheckAvailable(ModelCashbox& e) override { return e.isActiveAndEnabled() && e.CheckAvailabile(); }
    bool Sells(const Stacking::Core::StackableDefinition* variant) const;
};

}  // namespace Modules::CustomerSystem::Dispatching
