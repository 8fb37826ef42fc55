#pragma once
// Spawns food-belt customers for free seats, up to a limit that follows the restaurant's global
// happiness: max(minCustomers, ceil(happiness x (seats + queueLength))). The single service of
// its type while it lives. Without an enabled spawn point nothing spawns (one warning). Seats,
// points and order sizes are drawn from the run's seeded generator, so scripted runs repeat.
#include <cstdint>
#include <utility>
#include <vector>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Core/Utils/RandomCooldown.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Customers::FoodConveyor {

class FoodConveyorCustomerSpawnPoint;
class ModelCustomerFoodConveyor;
class ModelFoodConveyorSeat;

// An order-amount row: from `min` included to `max` excluded.
struct AmountRow {
    int32_t min = 3;
    int32_t max = 5;

    void Fields(engine::FieldVisitor& v) {
        v.Field("min", min);
        v.Field("max", max);
    }
};

class ServiceCustomerFoodConveyorSpawner : public ::Core::MVVM::ZelBehaviour {
public:
    int32_t minCustomers = 2;
    engine::Ref<ModelCustomerFoodConveyor> prefab;
    std::vector<AmountRow> amountData{AmountRow{}};
    int32_t queueLength = 10;
    ::Core::Utils::RandomCooldown timer;

    static ::Core::DependencyManagement::SingleContainer<ServiceCustomerFoodConveyorSpawner>& Container();
    static ::Core::DependencyManagement::EntitySet<FoodConveyorCustomerSpawnPoint>& SpawnPoints();
    static ::Core::DependencyManagement::EntitySet<ModelFoodConveyorSeat>& Seats();
    static ::Core::DependencyManagement::EntitySet<ModelCustomerFoodConveyor>& Customers();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    int32_t CurrentCustomers() const;
    int32_t MaxCustomersForView() const;
    // Throws when ServiceCustomersHappiness is not registered.
    int32_t MaxCustomers() const;
    // The order-amount row for `seats` enabled seats (clamped to the table).
    const AmountRow& Row(int32_t seats) const;

private:
    std::vector<ModelFoodConveyorSeat*> _ready;  // reused each spawn
    bool _warnedNoPoint = false;
};

}  // namespace Modules::Customers::FoodConveyor
