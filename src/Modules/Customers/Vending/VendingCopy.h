#pragma once
// The primary vending copy's types, as its set of templates sees them.
namespace Modules::Customers::Vending {
class ModelCashboxVending;
class ModelCustomerVending;
class ServiceCustomerVendingSpawner;
class CustomerVendingSpawnPoint;
namespace CustomerStates {
class SCustomerVendingAbstract;
class SCustomerVendingCheckout;
class SCustomerVendingExit;
}  // namespace CustomerStates

struct VendingCopy {
    using Cashbox = ModelCashboxVending;
    using Customer = ModelCustomerVending;
    using Spawner = ServiceCustomerVendingSpawner;
    using SpawnPoint = CustomerVendingSpawnPoint;
    using StateBase = CustomerStates::SCustomerVendingAbstract;
    using Checkout = CustomerStates::SCustomerVendingCheckout;
    using Exit = CustomerStates::SCustomerVendingExit;
    static constexpr const char* LogName = "customer_vending";
};
}  // namespace Modules::Customers::Vending
