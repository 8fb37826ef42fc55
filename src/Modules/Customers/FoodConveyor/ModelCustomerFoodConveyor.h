#pragma once
// A food-belt customer. Its visit runs in its own frame step: it walks to its seat's seatAnchor,
// sits down (the seat goes busy, the order shows and its happiness clock starts), eats its order
// dish by dish from the belt, pays its bill into the seat's coin stack, frees the seat, walks back
// to the point it came from and returns to its pool.
//
// A walk arrives within max(the agent's stopping distance, 0.1) of the path's end, so a stopping
// distance of 0 still arrives. An order of 0 is done as soon as the customer sits. A customer
// unloaded or disabled before it has left frees its seat on the way out.
#include <cstdint>
#include <string>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Customers/Happiness/IHappinessCustomer.h"
#include "engine/FieldVisitor.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Object.h"

namespace Modules::Customers::FoodConveyor {

class FoodConveyorCustomerSpawnPoint;
class ModelFoodConveyorSeat;

class ModelCustomerFoodConveyor : public ::Core::MVVM::AViewModel, public Happiness::IHappinessCustomer {
public:
    enum class Phase : uint8_t { Idle, Walking, Seated, Leaving };

    int32_t skinAmount = 5;

    engine::Ref<ModelCustomerFoodConveyor> Prefab;
    engine::Ref<FoodConveyorCustomerSpawnPoint> ExitPoint;
    engine::Ref<ModelFoodConveyorSeat> Seat;
    ::Core::MVVM::ObservableData<int32_t> Skin{0};
    ::Core::MVVM::ObservableData<bool> IsSitting{false};
    ::Core::MVVM::ObservableData<float> Speed{0.0f};
    ::Core::MVVM::ObservableData<bool> OrderVisible{false};
    ::Core::MVVM::ObservableData<int32_t> OrderAmount{0};
    ::Core::MVVM::ObservableData<std::string> OrderLabel{std::string()};
    ::Core::MVVM::ObservableData<bool> IsEating{false};
    ::Core::MVVM::ObservableCommand<> StartHappinessCommand;
    ::Core::MVVM::ObservableCommand<> ApplyHappinessCommand;
    int32_t Duty = 0;

    static ::Core::DependencyManagement::EntitySet<ModelCustomerFoodConveyor>& Set();

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    ::Core::MVVM::ObservableCommand<>& StartHappiness() override { return StartHappinessCommand; }
    ::Core::MVVM::ObservableCommand<>& ApplyHappiness() override { return ApplyHappinessCommand; }

    engine::NavMeshAgent* Agent();
    Phase CurrentPhase() const { return _phase; }

    void Init(ModelCustomerFoodConveyor& prefab, FoodConveyorCustomerSpawnPoint& spawnPoint,
              ModelFoodConveyorSeat& seat, int32_t orderAmount);
    void OnEat();
    void AddDuty(int32_t cost) { Duty += cost; }
    void HideOrder() { OrderVisible.SetValue(false); }
    void Unload();

private:
    bool Arrived();
    void SitDown();
    void Leave();
    void EndVisit();

    engine::Ref<engine::NavMeshAgent> _agent;
    Phase _phase = Phase::Idle;
    bool _orderDone = false;
    glm::vec3 _standPoint{0.0f};
};

}  // namespace Modules::Customers::FoodConveyor
