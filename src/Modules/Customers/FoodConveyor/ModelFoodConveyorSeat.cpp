/*
 * Steps a belt seat through its cycle, one Update at a time: a busy seat with no dish asks the
 * belt for one inside its hitbox, then flies it to the anchor, fills EatProgress and bills the
 * customer. Whether Dish is set picks the half of Update that runs, so a seat holds one dish at a
 * time. Lock only records the owner and the first order time; Update does nothing until IsBusy is
 * set as well.
 */
#include "Modules/Customers/FoodConveyor/ModelFoodConveyorSeat.h"

#include <algorithm>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/ColliderBounds.h"
#include "Core/Utils/Helper.h"
#include "Modules/Customers/FoodConveyor/ModelCustomerFoodConveyor.h"
#include "Modules/Customers/FoodConveyor/ModelFoodConveyor.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Customers::FoodConveyor::ModelFoodConveyorSeat, "ModelFoodConveyorSeat");

namespace Modules::Customers::FoodConveyor {

using Stacking::Core::VMStackable;

::Core::DependencyManagement::EntitySet<ModelFoodConveyorSeat>& ModelFoodConveyorSeat::Set() {
    return ::Core::DependencyManagement::ZelLocator::Set<ModelFoodConveyorSeat>();
}

void ModelFoodConveyorSeat::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("eatSeconds", eatSeconds);
    v.Field("orderDelay", orderDelay);
    v.Field("foodAnchor", foodAnchor);
    v.Field("seatAnchor", seatAnchor);
    v.Field("conveyor", conveyor);
    v.Field("hitbox", hitbox);
    v.Field("batchLootable", batchLootable);
}

void ModelFoodConveyorSeat::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("IsBusy", IsBusy);
    v.Property("EatProgress", EatProgress);
}

void ModelFoodConveyorSeat::OnEnable() { Set().Add(this); }
void ModelFoodConveyorSeat::OnDisable() { Set().Remove(this); }

void ModelFoodConveyorSeat::Lock(ModelCustomerFoodConveyor& customer) {
    Customer = &customer;
    OrderReadyTime = static_cast<float>(engine::Time::time()) + orderDelay;
}

void ModelFoodConveyorSeat::Unlock(ModelCustomerFoodConveyor*) { Customer.Reset(); }

void ModelFoodConveyorSeat::Vacate() {
    Customer.Reset();
    IsBusy.SetValue(false);
    _flying = false;
    EatProgress.SetValue(0.0f);
    if (VMStackable* dish = Dish.Get()) {
        // The reference is cleared before Remove, so the seat no longer holds the dish while it is
        // being given back.
        Dish.Reset();
        dish->Remove();
    }
}

void ModelFoodConveyorSeat::StepFlight() {
    VMStackable* dish = Dish.Get();
    engine::Transform* anchor = foodAnchor.Get();
    // Without an anchor the flight just ends: the dish stays where it is and is still eaten.
    if (!_flying || !dish || !anchor) {
        _flying = false;
        return;
    }
    // The flight runs on unscaled time, while eating in Update uses scaled time. After 0.15 s of
    // the 0.3 s flight, t is 0.5 at any time scale.
    _flightTime += engine::Time::unscaledDeltaTime();
    const float t = std::clamp(_flightTime / FlightSeconds, 0.0f, 1.0f);
    engine::Transform& tf = dish->transform();
    tf.SetPosition(::Core::Utils::Helper::LerpParabolic(_flightFrom, anchor->position(), t, 1.0f));
    tf.SetRotation(engine::Mathf::Slerp(_flightFromRotation, anchor->rotation(), t));
    if (t >= 1.0f) _flying = false;
}

void ModelFoodConveyorSeat::Update() {
    if (!IsBusy.Value()) return;
    if (VMStackable* dish = Dish.Get()) {
        StepFlight();
        // With eatSeconds 3, a frame of 0.3 s adds 0.1. An eatSeconds of 0 or less finishes the
        // dish at once instead of dividing by it.
        const float progress = eatSeconds > 0.0f ? EatProgress.Value() + engine::Time::deltaTime() / eatSeconds : 1.0f;
        if (progress < 1.0f) {
            EatProgress.SetValue(progress);
            return;
        }
        ModelCustomerFoodConveyor* customer = Customer.Get();
        // The cost is read while the seat still holds the dish, before Remove gives it back.
        if (customer) customer->AddDuty(dish->TotalCost());
        _flying = false;
        Dish.Reset();
        EatProgress.SetValue(0.0f);
        dish->Remove();
        // OnEat runs last, when Dish is already empty and the progress is 0, so a Vacate made from
        // it finds no dish to remove a second time.
        if (customer) customer->OnEat();
        OrderReadyTime = static_cast<float>(engine::Time::time()) + orderDelay;
        return;
    }
    ModelFoodConveyor* belt = conveyor.Get();
    engine::Collider* box = hitbox.Get();
    if (!belt || !box || engine::Time::time() < static_cast<double>(OrderReadyTime)) return;
    engine::Bounds bounds;
    if (!::Core::Utils::ColliderBounds(*box, bounds)) return;
    VMStackable* taken = nullptr;
    if (!belt->TickSeat(bounds, taken) || !taken) return;
    // Taking a dish ends this frame's work; flight and eating begin with the next Update.
    Dish = taken;
    _flying = true;
    _flightTime = 0.0f;
    _flightFrom = taken->transform().position();
    _flightFromRotation = taken->transform().rotation();
}

}  // namespace Modules::Customers::FoodConveyor
