// BM_FoodBeltFrame: one frame of a 24-slot food belt, every slot holding a dish, with 12 seated
// customers each eating a dish (eating takes long, so the load holds still); its time is one
// whole frame and heap allocations per steady-state frame, which must be zero. Target: under
// 5 us for the belt's own work. The vending lines and couriers are not in this benchmark yet.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Modules/Customers/FoodConveyor/FoodConveyorCustomerSpawnPoint.h"
#include "Modules/Customers/FoodConveyor/ModelCustomerFoodConveyor.h"
#include "Modules/Customers/FoodConveyor/ModelFoodConveyor.h"
#include "Modules/Customers/FoodConveyor/ModelFoodConveyorSeat.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Splines/SplineContainer.h"

#include "AllocationCounter.h"

namespace {

using namespace Modules::Customers::FoodConveyor;
using Modules::Stacking::Core::StackableDefinition;
using Modules::Stacking::Core::VMStackable;

void BM_FoodBeltFrame(benchmark::State& state) {
    engine::Engine engine;
    auto dish = std::make_unique<StackableDefinition>();
    engine::GameObject& prefab = engine.CreateGameObject("Dish");
    prefab.SetActive(false);
    dish->prefab = &prefab.AddComponent<VMStackable>();
    dish->weight = 1;

    constexpr int kSlots = 24, kSeats = 12;
    engine::GameObject& beltObject = engine.CreateGameObject("Belt");
    beltObject.SetActive(false);
    auto& belt = beltObject.AddComponent<ModelFoodConveyor>();
    belt.slotsAmount = kSlots;
    belt.conveyorSpeed = 0.0f;  // the dishes hold still
    engine::GameObject& splineObject = engine.CreateGameObject("Spline");
    splineObject.transform().SetParent(&beltObject.transform());
    auto& spline = splineObject.AddComponent<engine::SplineContainer>();
    engine::BezierKnot a, b, c;
    b.position = glm::vec3(12, 0, 0);
    c.position = glm::vec3(6, 0, 6);
    spline.SetKnots({a, b, c});
    spline.SetClosed(true);
    beltObject.SetActive(true);
    for (int i = 0; i < kSlots; ++i) belt.Content[static_cast<size_t>(i)] = dish->Spawn();

    engine::GameObject& customerPrefab = engine.CreateGameObject("Customer");
    customerPrefab.SetActive(false);
    auto& customerTemplate = customerPrefab.AddComponent<ModelCustomerFoodConveyor>();
    for (int s = 0; s < kSeats; ++s) {
        engine::GameObject& go = engine.CreateGameObject("Seat");
        go.SetActive(false);
        go.transform().SetPosition(glm::vec3(static_cast<float>(s), 0, -3));
        auto& seat = go.AddComponent<ModelFoodConveyorSeat>();
        seat.conveyor = &belt;
        seat.eatSeconds = 1e7f;
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        seat.hitbox = &box;
        seat.foodAnchor = &go.transform();
        seat.seatAnchor = &go.transform();
        go.SetActive(true);
        engine::GameObject& pointObject = engine.CreateGameObject("Point");
        auto& point = pointObject.AddComponent<FoodConveyorCustomerSpawnPoint>();
        engine::GameObject& customerObject = engine.CreateGameObject("Customer");
        auto& customer = customerObject.AddComponent<ModelCustomerFoodConveyor>();
        customer.Init(customerTemplate, point, seat, 3);
        seat.Dish = dish->Spawn();
    }
    for (int i = 0; i < 60; ++i) engine.Frame();

    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        engine.Frame();
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    bench::ReportSteadyAllocations(state, allocations, frames);
    int eating = 0;
    for (const auto& seat : ModelFoodConveyorSeat::Set().Items()) eating += seat.Get()->IsEating() ? 1 : 0;
    if (eating != kSeats) state.SkipWithError("a seat stopped eating");
    engine.DestroyAll();
}
BENCHMARK(BM_FoodBeltFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
