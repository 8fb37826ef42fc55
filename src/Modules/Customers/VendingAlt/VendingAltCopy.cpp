/*
 * Registers the four components of this vending copy under string names and instantiates the seven
 * shared vending templates for VendingAltCopy. The component classes are empty and inherit
 * everything from those templates. The concrete class headers are included because VendingAltCopy
 * itself only forward declares its types.
 */
#include "Modules/Customers/VendingAlt/ModelCashboxVendingAlt.h"
#include "Modules/Customers/VendingAlt/ModelCustomerVendingAlt.h"
#include "Modules/Customers/VendingAlt/CustomerVendingSpawnPoint.h"
#include "Modules/Customers/VendingAlt/ServiceCustomerVendingAltSpawner.h"
#include "Modules/Customers/VendingAlt/CustomerStates/SCustomerVendingAltAbstract.h"
#include "Modules/Customers/VendingAlt/CustomerStates/SCustomerVendingAltCheckout.h"
#include "Modules/Customers/VendingAlt/CustomerStates/SCustomerVendingAltExit.h"
#include "Modules/Customers/Vending/VendingCopyImpl.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Customers::VendingAlt::ModelCashboxVendingAlt, "ModelCashboxVendingAlt");
ENGINE_REGISTER_COMPONENT(Modules::Customers::VendingAlt::ModelCustomerVendingAlt, "ModelCustomerVendingAlt");
// The class name does not mention this copy, so the registered name carries a prefix that sets it
// apart.
ENGINE_REGISTER_COMPONENT(Modules::Customers::VendingAlt::CustomerVendingSpawnPoint, "VendingAlt.CustomerVendingSpawnPoint");
ENGINE_REGISTER_COMPONENT(Modules::Customers::VendingAlt::ServiceCustomerVendingAltSpawner, "ServiceCustomerVendingAltSpawner");

namespace Modules::Customers::Vending {
// An explicit instantiation emits the members whose definitions are visible at this point, and it
// must stand in the templates' own namespace or an enclosing one.
template class VendingCashboxT<Modules::Customers::VendingAlt::VendingAltCopy>;
template class VendingCustomerT<Modules::Customers::VendingAlt::VendingAltCopy>;
template class VendingSpawnPointT<Modules::Customers::VendingAlt::VendingAltCopy>;
template class VendingSpawnerT<Modules::Customers::VendingAlt::VendingAltCopy>;
template class VendingStateT<Modules::Customers::VendingAlt::VendingAltCopy>;
template class VendingCheckoutT<Modules::Customers::VendingAlt::VendingAltCopy>;
template class VendingExitT<Modules::Customers::VendingAlt::VendingAltCopy>;
}  // namespace Modules::Customers::Vending
