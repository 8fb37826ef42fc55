/*
 * Plays one customer's visit as a state machine over _phase. Init claims the seat and starts the
 * walk, and Update moves the visit on: SitDown on arrival, Leave once _orderDone is set, Unload at
 * the exit. OnEat and AddDuty feed in the dishes and the bill between sitting down and leaving.
 * The object is pooled, so Init resets the order, bill and phase of the visit before, and EndVisit
 * releases whatever an interrupted visit still holds.
 */
#include "Modules/Customers/FoodConveyor/ModelCustomerFoodConveyor.h"

#include <algorithm>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Pooling/PoolingExt.h"
#include "Core/Utils/Helper.h"
#include "Modules/Customers/FoodConveyor/FoodConveyorCustomerSpawnPoint.h"
#include "Modules/Customers/FoodConveyor/ModelFoodConveyorSeat.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Customers::FoodConveyor::ModelCustomerFoodConveyor, "ModelCustomerFoodConveyor");

namespace Modules::Customers::FoodConveyor {

namespace {
constexpr float ArrivalRadius = 0.1f;
}

::Core::DependencyManagement::EntitySet<ModelCustomerFoodConveyor>& ModelCustomerFoodConveyor::Set() {
    return ::Core::DependencyManagement::ZelLocator::Set<ModelCustomerFoodConveyor>();
}

void ModelCustomerFoodConveyor::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("skinAmount", skinAmount);
}

void ModelCustomerFoodConveyor::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Skin", Skin);
    v.Property("IsSitting", IsSitting);
    v.Property("Speed", Speed);
    v.Property("OrderVisible", OrderVisible);
    v.Property("OrderAmount", OrderAmount);
    v.Property("OrderLabel", OrderLabel);
    v.Property("IsEating", IsEating);
    v.Property("StartHappiness", StartHappinessCommand);
    v.Property("ApplyHappiness", ApplyHappinessCommand);
}

void ModelCustomerFoodConveyor::OnEnable() { Set().Add(this); }
void ModelCustomerFoodConveyor::OnDisable() {
    Set().Remove(this);
    EndVisit();
}

void ModelCustomerFoodConveyor::EndVisit() {
    if (_phase == Phase::Walking || _phase == Phase::Seated) {
        // Cut short (unloaded, or its object disabled or sent back to its pool): the seat it owns
        // would otherwise stay locked for good.
        if (ModelFoodConveyorSeat* seat = Seat.Get(); seat && seat->Customer.Get() == this) seat->Vacate();
        HideOrder();
        IsSitting.SetValue(false);
        IsEating.SetValue(false);
    }
    // Idle makes a second EndVisit harmless: Unload calls it, and OnDisable may call it again for
    // the same visit. A Leaving customer skips the block above because Leave has already released
    // the seat.
    _phase = Phase::Idle;
    Seat.Reset();
}

engine::NavMeshAgent* ModelCustomerFoodConveyor::Agent() {
    // Looked up on first use and again if the cached agent is gone.
    if (!_agent.Get()) _agent = GetComponent<engine::NavMeshAgent>();
    return _agent.Get();
}

void ModelCustomerFoodConveyor::Init(ModelCustomerFoodConveyor& prefab, FoodConveyorCustomerSpawnPoint& spawnPoint,
                                     ModelFoodConveyorSeat& seat, int32_t orderAmount) {
    Prefab = &prefab;
    ExitPoint = &spawnPoint;
    Seat = &seat;
    // The bill builds up through AddDuty, so without this a reused customer would also pay for its
    // last visit.
    Duty = 0;
    OrderAmount.SetValue(orderAmount);
    OrderLabel.SetValue(std::to_string(orderAmount));
    // The seat is claimed before the walk starts, so it already has its owner while the customer
    // is on the way.
    seat.Customer = this;
    seat.OrderReadyTime = static_cast<float>(engine::Time::time()) + seat.orderDelay;
    _orderDone = false;
    _phase = Phase::Walking;
    if (engine::NavMeshAgent* agent = Agent()) {
        // SitDown switches the agent off and Leave switches it on again, so a visit cut short
        // while seated comes back from the pool with it disabled.
        if (!agent->enabled()) agent->SetEnabled(true);
        agent->Warp(spawnPoint.transform().position());
        if (engine::Transform* anchor = seat.seatAnchor.Get()) agent->SetDestination(anchor->position());
    } else {
        transform().SetPosition(spawnPoint.transform().position());
    }
    // The max keeps the range from being empty when skinAmount is 0 or negative; skin 0 is then
    // used.
    Skin.SetValue(engine::Random::Range(0, std::max(skinAmount, 1)));
    Speed.SetValue(0.0f);
}

bool ModelCustomerFoodConveyor::Arrived() {
    engine::NavMeshAgent* agent = Agent();
    // Without an agent there is no walk: the customer sits down, and later unloads, on its next
    // Update.
    if (!agent) return true;
    // Covers a seat without an anchor, for which Init sets no destination.
    if (!agent->hasDestination()) return true;
    return agent->remainingDistance() <= std::max(agent->stoppingDistance, ArrivalRadius);
}

void ModelCustomerFoodConveyor::OnEat() {
    // Dishes after the last one are ignored, so the amount does not fall below 0 and
    // ApplyHappiness goes out once per visit.
    if (_orderDone) return;
    OrderAmount.SetValue(OrderAmount.Value() - 1);
    OrderLabel.SetValue(std::to_string(OrderAmount.Value()));
    // An order of 2 shows 1 after the first dish; the second brings it to 0, hides it and marks it
    // done. Leaving itself waits for the next Update.
    OrderVisible.SetValue(OrderAmount.Value() > 0);
    if (OrderAmount.Value() <= 0) {
        _orderDone = true;
        ApplyHappinessCommand.Emit();
    }
}

void ModelCustomerFoodConveyor::SitDown() {
    ModelFoodConveyorSeat* seat = Seat.Get();
    // Noted before the snap to the anchor, which may lie off the walkable area; Leave puts the
    // customer back here.
    _standPoint = transform().position();
    // The agent goes off first, so it does not steer against the pose set below.
    if (engine::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
    if (seat)
        if (engine::Transform* anchor = seat->seatAnchor.Get())
            transform().SetPositionAndRotation(anchor->position(), anchor->rotation());
    Speed.SetValue(0.0f);
    IsSitting.SetValue(true);
    OrderVisible.SetValue(true);
    if (seat) {
        seat->IsBusy.SetValue(true);
        seat->Lock(*this);
    }
    _phase = Phase::Seated;
    StartHappinessCommand.Emit();
    // OnEat finishes an order as a dish arrives, which an order of 0 does not wait for. It is
    // finished here, after StartHappiness, so the clock has started before it is applied.
    if (OrderAmount.Value() <= 0 && !_orderDone) {
        _orderDone = true;
        ApplyHappinessCommand.Emit();
    }
}

void ModelCustomerFoodConveyor::Leave() {
    ModelFoodConveyorSeat* seat = Seat.Get();
    // The bill is paid while the customer is still at the seat, so the coins start from there.
    if (Duty > 0) {
        if (Looting::ModelLootableBatch* coins = seat ? seat->batchLootable.Get() : nullptr) coins->Append(transform(), Duty);
    }
    HideOrder();
    if (seat) {
        seat->Unlock(this);
        seat->IsBusy.SetValue(false);
    }
    IsSitting.SetValue(false);
    IsEating.SetValue(false);
    _phase = Phase::Leaving;
    FoodConveyorCustomerSpawnPoint* exit = ExitPoint.Get();
    if (engine::NavMeshAgent* agent = Agent()) {
        // Back to the noted spot before the agent is enabled, so it starts from where the walk in
        // ended.
        transform().SetPosition(_standPoint);
        agent->SetEnabled(true);
        agent->Warp(_standPoint);
        if (exit) agent->SetDestination(exit->transform().position());
    }
    // Without an exit point there is nowhere to walk to, so the visit ends in this frame.
    if (!exit) Unload();
}

void ModelCustomerFoodConveyor::Update() {
    switch (_phase) {
        case Phase::Idle:
            return;
        case Phase::Walking:
        case Phase::Leaving: {
            if (engine::NavMeshAgent* agent = Agent(); agent && agent->speed > 0.0f)
                Speed.SetValue(glm::length(agent->velocity()) / agent->speed);
            if (!Arrived()) return;
            if (_phase == Phase::Walking) SitDown();
            else Unload();
            return;
        }
        case Phase::Seated: {
            ModelFoodConveyorSeat* seat = Seat.Get();
            IsEating.SetValue(seat && seat->IsEating());
            if (_orderDone) Leave();
            return;
        }
    }
}

void ModelCustomerFoodConveyor::Unload() {
    // Clears the visit first, so the object goes back to the pool without a seat or a phase.
    EndVisit();
    if (engine::Log::Enabled(engine::LogLevel::Info))
        engine::Log::Info("Customer left: food_conveyor (" + std::to_string(std::max(Set().Count() - 1, 0)) + ")");
    if (ModelCustomerFoodConveyor* prefab = Prefab.Get()) ::Core::Pooling::PoolingExt::RemovePoolable(*prefab, this);
    else gameObject().SetActive(false);
}

}  // namespace Modules::Customers::FoodConveyor
