/*
 * Spawns at most one customer per Update, after a chain of checks: cooldown, customer limit, a
 * free seat, a spawn point and the prefab. The limit comes from the happiness service and the
 * number of enabled seats, and the order size from a table row picked by that same seat count. The
 * cooldown restarts only after a spawn, so a failed check is tried again on the next frame.
 */
#include "Modules/Customers/FoodConveyor/ServiceCustomerFoodConveyorSpawner.h"

#include <algorithm>
#include <cmath>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Pooling/PoolingExt.h"
#include "Core/Utils/Helper.h"
#include "Modules/Customers/FoodConveyor/FoodConveyorCustomerSpawnPoint.h"
#include "Modules/Customers/FoodConveyor/ModelCustomerFoodConveyor.h"
#include "Modules/Customers/FoodConveyor/ModelFoodConveyorSeat.h"
#include "Modules/Customers/Happiness/ServiceCustomersHappiness.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Customers::FoodConveyor::ServiceCustomerFoodConveyorSpawner,
                          "ServiceCustomerFoodConveyorSpawner");

namespace Modules::Customers::FoodConveyor {

using ::Core::DependencyManagement::ZelLocator;

::Core::DependencyManagement::SingleContainer<ServiceCustomerFoodConveyorSpawner>&
ServiceCustomerFoodConveyorSpawner::Container() {
    return ZelLocator::Single<ServiceCustomerFoodConveyorSpawner>();
}
::Core::DependencyManagement::EntitySet<FoodConveyorCustomerSpawnPoint>& ServiceCustomerFoodConveyorSpawner::SpawnPoints() {
    return FoodConveyorCustomerSpawnPoint::Set();
}
::Core::DependencyManagement::EntitySet<ModelFoodConveyorSeat>& ServiceCustomerFoodConveyorSpawner::Seats() {
    return ModelFoodConveyorSeat::Set();
}
::Core::DependencyManagement::EntitySet<ModelCustomerFoodConveyor>& ServiceCustomerFoodConveyorSpawner::Customers() {
    return ModelCustomerFoodConveyor::Set();
}

void ServiceCustomerFoodConveyorSpawner::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("minCustomers", minCustomers);
    v.Field("prefab", prefab);
    v.Field("amountData", amountData);
    v.Field("queueLength", queueLength);
    v.Field("timer", timer);
}

// Attached from Awake to OnDestroy, so disabling the component does not take it out of the
// container.
void ServiceCustomerFoodConveyorSpawner::Awake() { Container().Attach(this); }
void ServiceCustomerFoodConveyorSpawner::OnDestroy() { Container().Detach(this); }

int32_t ServiceCustomerFoodConveyorSpawner::CurrentCustomers() const { return Customers().Count(); }

// Seats join their set in OnEnable and leave it in OnDisable, so a disabled seat lowers the limit.
int32_t ServiceCustomerFoodConveyorSpawner::MaxCustomersForView() const { return Seats().Count() + queueLength; }

int32_t ServiceCustomerFoodConveyorSpawner::MaxCustomers() const {
    const float happiness = Happiness::ServiceCustomersHappiness::Container().Resolve()->Value();
    // Rounded up: with 4 seats, a queueLength of 10 and happiness 0.51, 7.14 becomes 8. At
    // happiness 0 the share is 0 and minCustomers decides.
    const auto share = static_cast<int32_t>(std::ceil(happiness * static_cast<float>(MaxCustomersForView())));
    return std::max(minCustomers, share);
}

const AmountRow& ServiceCustomerFoodConveyorSpawner::Row(int32_t seats) const {
    // Static because the method returns a reference, which must outlive the call when the table is
    // empty.
    static const AmountRow fallback{};
    if (amountData.empty()) return fallback;
    // The seat count itself is the index, so row 0 serves zero seats. In a table of 3 rows, 1 seat
    // reads row 1, and 2 or more seats read row 2.
    return amountData[static_cast<size_t>(std::clamp(seats, 0, static_cast<int32_t>(amountData.size()) - 1))];
}

void ServiceCustomerFoodConveyorSpawner::Update() {
    if (timer.IsWaiting()) return;
    if (CurrentCustomers() >= MaxCustomers()) return;
    // Refilled before each draw, so raw seat pointers left from an earlier frame are not used.
    _ready.clear();
    for (const auto& seat : Seats().Items())
        if (ModelFoodConveyorSeat* s = seat.Get(); s && s->Ready()) _ready.push_back(s);
    // The limit may exceed the number of seats, but a customer still needs a seat without an
    // owner.
    if (_ready.empty()) return;
    const auto& points = SpawnPoints().Items();
    if (points.empty()) {
        if (!_warnedNoPoint)
            engine::Log::Warning("ServiceCustomerFoodConveyorSpawner " + gameObject().name() +
                                     " has no enabled spawn point: no customer comes.",
                                 this);
        // Set once and not cleared here, so the warning does not repeat every frame.
        _warnedNoPoint = true;
        return;
    }
    ModelCustomerFoodConveyor* templateCustomer = prefab.Get();
    if (!templateCustomer) return;
    ModelFoodConveyorSeat* seat = _ready[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_ready.size())))];
    FoodConveyorCustomerSpawnPoint* point = points[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(points.size())))].Get();
    if (!seat || !point) return;
    ModelCustomerFoodConveyor& customer = ::Core::Pooling::PoolingExt::SpawnPoolable(*templateCustomer);
    const AmountRow& row = Row(Seats().Count());
    // The upper bound is excluded: the default row 3 to 5 gives 3 or 4. A row whose max is not
    // above min gives min without drawing a number.
    const int32_t amount = row.max > row.min ? engine::Random::Range(row.min, row.max) : row.min;
    customer.Init(*templateCustomer, *point, *seat, amount);
    if (engine::Log::Enabled(engine::LogLevel::Info))
        engine::Log::Info("Customer spawned: food_conveyor (" + std::to_string(CurrentCustomers()) + "/" +
                          std::to_string(MaxCustomers()) + ")");
    timer.Reset();
}

}  // namespace Modules::Customers::FoodConveyor
