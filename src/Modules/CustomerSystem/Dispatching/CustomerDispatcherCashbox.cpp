/*
 * Ties a group of checkout stations to the products they sell. Enabled dispatchers are members of
 * a shared set, and Sells tells whether a given order is among a dispatcher's products.
 */
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherCashbox.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CustomerSystem::Dispatching::CustomerDispatcherCashbox, "CustomerDispatcherCashbox");

namespace Modules::CustomerSystem::Dispatching {

::Core::DependencyManagement::EntitySet<CustomerDispatcherCashbox>& CustomerDispatcherCashbox::Set() {
    return ::Core::DependencyManagement::ZelLocator::Set<CustomerDispatcherCashbox>();
}

void CustomerDispatcherCashbox::Fields(engine::FieldVisitor& v) {
    CustomerDispatcher::Fields(v);
    v.Field("productVariants", productVariants);
    v.Field("items", items);
}

void CustomerDispatcherCashbox::OnEnable() { Set().Add(this); }
void CustomerDispatcherCashbox::OnDisable() { Set().Remove(this); }

bool CustomerDispatcherCashbox::Sells(const Stacking::Core::StackableDefinition* variant) const {
    // Without this check a null order would match an empty or destroyed entry in the list, which
    // also reads as null.
    if (!variant) return false;
    for (const auto& v : productVariants)
        if (v.Get() == variant) return true;
    return false;
}

}  // namespace Modules::CustomerSystem::Dispatching
