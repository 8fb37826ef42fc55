/*
 * Brings the vending templates to life for VendingCopy: it includes their implementation header,
 * instantiates each one explicitly and registers the four component classes built on them. The
 * state classes are instantiated here but not registered as components.
 */
#include "Modules/Customers/Vending/ModelCashboxVending.h"
#include "Modules/Customers/Vending/ModelCustomerVending.h"
#include "Modules/Customers/Vending/CustomerVendingSpawnPoint.h"
#include "Modules/Customers/Vending/ServiceCustomerVendingSpawner.h"
#include "Modules/Customers/Vending/CustomerStates/SCustomerVendingAbstract.h"
#include "Modules/Customers/Vending/CustomerStates/SCustomerVendingCheckout.h"
#include "Modules/Customers/Vending/CustomerStates/SCustomerVendingExit.h"
#include "Modules/Customers/Vending/VendingCopyImpl.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Customers::Vending::ModelCashboxVending, "ModelCashboxVending");
ENGINE_REGISTER_COMPONENT(Modules::Customers::Vending::ModelCustomerVending, "ModelCustomerVending");
ENGINE_REGISTER_COMPONENT(Modules::Customers::Vending::CustomerVendingSpawnPoint, "CustomerVendingSpawnPoint");
ENGINE_REGISTER_COMPONENT(Modules::Customers::Vending::ServiceCustomerVendingSpawner, "ServiceCustomerVendingSpawner");

namespace Modules::Customers::Vending {
// An explicit instantiation compiles the template's ordinary members here, so their definitions
// must be visible at this point, which is why the implementation header is included above. A
// further template whose members are defined only in that header would need its own line here, or
// its users would fail to link.
template class VendingCashboxT<Modules::Customers::Vending::VendingCopy>;
template class VendingCustomerT<Modules::Customers::Vending::VendingCopy>;
template class VendingSpawnPointT<Modules::Customers::Vending::VendingCopy>;
template class VendingSpawnerT<Modules::Customers::Vending::VendingCopy>;
template class VendingStateT<Modules::Customers::Vending::VendingCopy>;
template class VendingCheckoutT<Modules::Customers::Vending::VendingCopy>;
template class VendingExitT<Modules::Customers::Vending::VendingCopy>;
}  // namespace Modules::Customers::Vending
