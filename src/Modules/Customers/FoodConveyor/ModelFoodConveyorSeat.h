#pragma once
// A seat at the food belt. While its customer sits (IsBusy) it waits until OrderReadyTime, takes
// the next dish that passes through its pick-up box, flies it onto foodAnchor and eats it for
// eatSeconds; each dish eaten adds its cost to the customer's bill. The flight is stepped here
// rather than queued, so it ends with the dish: a dish eaten mid-flight (a fast prewarm) is not
// moved again after it went back to its pool.
#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "engine/Collider.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::Customers::FoodConveyor {

class ModelFoodConveyor;
class ModelCustomerFoodConveyor;

class ModelFoodConveyorSeat : public ::Core::MVVM::AViewModel {
public:
    static constexpr float FlightSeconds = 0.3f;

    float eatSeconds = 3.0f;
    float orderDelay = 7.0f;
    engine::Ref<engine::Transform> foodAnchor;
    engine::Ref<engine::Transform> seatAnchor;
    engine::Ref<ModelFoodConveyor> conveyor;
    engine::Ref<engine::Collider> hitbox;
    // Where the customer pays its bill; seats may share one.
    engine::Ref<Looting::ModelLootableBatch> batchLootable;

    ::Core::MVVM::ObservableData<bool> IsBusy{false};
    ::Core::MVVM::ObservableData<float> EatProgress{0.0f};
    engine::Ref<Stacking::Core::VMStackable> Dish;
    float OrderReadyTime = 0.0f;  // game seconds
    engine::Ref<ModelCustomerFoodConveyor> Customer;

    static ::Core::DependencyManagement::EntitySet<ModelFoodConveyorSeat>& Set();

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsEating() const { return Dish.Get() != nullptr; }
    bool Ready() const { return Customer.Get() == nullptr; }
    void Lock(ModelCustomerFoodConveyor& customer);
    void Unlock(ModelCustomerFoodConveyor* customer);
    // Ready again after a visit cut short: no owner, not busy, and the dish being eaten back in its
    // pool (the next customer would eat it otherwise).
    void Vacate();

private:
    void StepFlight();

    bool _flying = false;
    float _flightTime = 0.0f;
    glm::vec3 _flightFrom{0.0f};
    glm::quat _flightFromRotation{1, 0, 0, 0};
};

}  // namespace Modules::Customers::FoodConveyor
