/*
 * Bundles the copy's concrete types under fixed alias names, so that a shared template can take
 * one parameter and reach its sibling types through it. Forward declarations suffice for the
 * aliases, which lets the class headers include this one without a cycle.
 */
#pragma once
// The alternate vending copy's types, as its set of templates sees them.
namespace Modules::Customers::VendingAlt {
class ModelCashboxVendingAlt;
class ModelCustomerVendingAlt;
class ServiceCustomerVendingAltSpawner;
class CustomerVendingSpawnPoint;
namespace CustomerStates {
class SCustomerVendingAltAbstract;
class SCustomerVendingAltCheckout;
class SCustomerVendingAltExit;
}  // namespace CustomerStates

struct VendingAltCopy {
    using Cashbox = ModelCashboxVendingAlt;
    using Customer = ModelCustomerVendingAlt;
    using Spawner = ServiceCustomerVendingAltSpawner;
    using SpawnPoint = CustomerVendingSpawnPoint;
    using StateBase = CustomerStates::SCustomerVendingAltAbstract;
    using Checkout = CustomerStates::SCustomerVendingAltCheckout;
    using Exit = CustomerStates::SCustomerVendingAltExit;
    static constexpr const char* LogName = "customer_vending_alt";
};
}  // namespace Modules::Customers::VendingAlt
