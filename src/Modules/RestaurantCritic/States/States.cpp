/*
 * Runs one critic's visit as a chain of states sharing the CriticModel: it walks to its table,
 * orders and eats there, has the result window opened, walks back to where it spawned and is
 * released. A state hands over through the critic's state machine, mostly from OnRun once a walk
 * or a timer is done, while the result state does so straight from OnEnter. The ordering state has
 * its own smaller cycle, moved on by elapsed time and by an order's Completed event. The service
 * and the timer model are looked up when needed and may be absent.
 */
#include <algorithm>
#include <stdexcept>

#include <glm/vec2.hpp>

#include "Core/Utils/Helper.h"
#include "Core/Utils/RandomUtils.h"
#include "Core/Utils/TransformExtensions.h"
#include "Modules/RestaurantCritic/ServiceRestaurantCritic.h"
#include "Modules/RestaurantCritic/States/DestroyCriticState.h"
#include "Modules/RestaurantCritic/States/LeaveRestaurantState.h"
#include "Modules/RestaurantCritic/States/OrderPendingState.h"
#include "Modules/RestaurantCritic/States/ShowResultState.h"
#include "Modules/RestaurantCritic/States/SitDownState.h"
#include "Modules/RestaurantCritic/UiCriticTimerModel.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Modules::RestaurantCritic::States {

namespace {

ServiceRestaurantCritic* Service() { return ServiceRestaurantCritic::Container().Resolve(true).Get(); }

void SetTimerVisible(bool visible) {
    if (UiCriticTimerModel* timer = UiCriticTimerModel::Container().Resolve(true).Get()) timer->Visible.SetValue(visible);
}

void ClearTableStack(CriticModel& critic) {
    CriticCell* table = critic.CellContainer.Get();
    if (Stacking::Core::VMStack* stack = table ? table->CustomerStack() : nullptr) stack->Clear();
}

float Dt() { return engine::Time::deltaTime(); }

}  // namespace

// ---- sit down ---------------------------------------------------------------

void SitDownState::OnEnter() {
    // Without a table the destination stays as it was.
    if (CriticCell* table = Initializer().CellContainer.Get()) Initializer().Destination.SetValue(table->Tf().position());
}

void SitDownState::OnRun() {
    CriticModel& critic = Initializer();
    if (!critic.IsDestinationReached()) return;
    critic.Animator->EnterSittingAnimation();
    critic.StateMachine.SetState<OrderPendingState>();
}

// ---- ordering ---------------------------------------------------------------

OrderPendingState::OrderPendingState(CriticModel& critic)
    : engine::State<CriticModel>(critic),
      _orderDelay(critic.OrderDelay()),
      _changeOrderDuration(critic.ChangeOrderDuration()),
      _eatingDuration(critic.EatingDuration()) {}

void OrderPendingState::OnEnter() {
    Initializer().IsAgentEnabled.SetValue(false);
    _subState = SubState::Delay;
    _elapsedTime = 0.0f;
}

void OrderPendingState::OnRun() {
    CriticModel& critic = Initializer();
    const float dt = Dt();
    CriticCell* table = critic.CellContainer.Get();
    engine::Transform* view = critic.ViewTransform();
    if (engine::Transform* seat = table ? table->SittingPoint() : nullptr; seat && view) {
        // The share of the remaining way covered this frame, so the body eases in and slows down
        // near the seat: a 0.016 s frame covers 0.16 of it, while a 0.25 s frame would give 2.5
        // and is held to 1, which lands on the seat instead of overshooting.
        const float moment = std::clamp(dt * LerpViewPositionAndRotationSpeed, 0.0f, 1.0f);
        ::Core::Utils::TransformExtensions::LerpPosition(*view, seat->position(), moment, false);
        ::Core::Utils::TransformExtensions::LerpRotation(*view, seat->rotation(), moment, false);
    }
    RunSubState(dt);
}

void OrderPendingState::RunSubState(float dt) {
    CriticModel& critic = Initializer();
    // At most one sub-state is handled per run, so a change made here takes effect on the next
    // frame.
    switch (_subState) {
        case SubState::Delay:
            _elapsedTime += dt;
            if (_elapsedTime > _orderDelay) {
                _subState = SubState::CreateOrders;
                _elapsedTime = 0.0f;
            }
            return;
        case SubState::CreateOrders:
            CreateOrders();
            _subState = SubState::ChangeOrder;
            _elapsedTime = 0.0f;
            return;
        case SubState::ChangeOrder:
            // The first order has no predecessor in CurrentOrder and is presented without a wait.
            // After a meal the clock still holds the eating time, which counts towards this pause:
            // with 2 s of eating and a 3 s change, about 1 s is left to wait.
            if (critic.CurrentOrder.Value() && _elapsedTime < _changeOrderDuration) {
                _elapsedTime += dt;
                return;
            }
            PresentNextOrder();
            return;
        case SubState::AwaitingOrder:
            // Held at zero so that listeners see no negative time; reaching zero ends the visit
            // even when orders remain.
            critic.LastServiceTime.SetValue(std::max(0.0f, critic.LastServiceTime.Value() - dt));
            if (critic.LastServiceTime.Value() <= 0.0f) {
                _elapsedTime = 0.0f;
                critic.StateMachine.SetState<ShowResultState>();
            }
            return;
        case SubState::Eating:
            _elapsedTime += dt;
            if (_elapsedTime < _eatingDuration) return;
            critic.Animator->ExitEatingAnimation();
            ClearTableStack(critic);
            // The count was raised when the order was completed, so with three orders the third
            // meal gives 3 < 3, which is false, and the visit goes to its result.
            if (critic.CompletedOrdersCount.Value() < static_cast<int32_t>(critic.AllOrders.Value().size()))
                _subState = SubState::ChangeOrder;
            else
                critic.StateMachine.SetState<ShowResultState>();
            return;
    }
    // Every case above returns, so only a value outside the enum gets here.
    throw std::out_of_range("Unknown critic order sub-state " + std::to_string(static_cast<int32_t>(_subState)));
}

void OrderPendingState::PresentNextOrder() {
    CriticModel& critic = Initializer();
    const CriticOrderPtr order = critic.ServedOrder();
    // Both times are set before CurrentOrder, so whoever reacts to the new order already reads a
    // full countdown.
    critic.ServiceTime.SetValue(critic.Level.ServiceTime());
    critic.LastServiceTime.SetValue(critic.ServiceTime.Value());
    critic.CurrentOrder.SetValue(order);
    SetTimerVisible(true);
    _subState = SubState::AwaitingOrder;
    _elapsedTime = 0.0f;
}

void OrderPendingState::CreateOrders() {
    CriticModel& critic = Initializer();
    const CriticLevel& level = critic.Level;
    _orders.clear();
    const int32_t available = level.AvailableStackablesCount();
    _candidates.clear();
    for (const auto& entry : level.StackableNodePairs())
        if (entry.IsAvailable()) _candidates.push_back(entry.Stackable());
    // Room for the largest order this level allows, so that a newly made order fits whatever is
    // drawn; at least 1 even if the level's maximum is lower.
    const auto room = static_cast<size_t>(std::max(level.MaxStackableTypesInOrder(), 1));
    for (int32_t i = 0; i < level.OrdersCount(); ++i) {
        const int32_t drawn = ::Core::Utils::RandomUtils::RandomInt(glm::ivec2(1, level.MaxStackableTypesInOrder()));
        // The number of types is capped by what is available: a draw of 3 with 2 available gives a
        // limit of 2, and the order then gets 1 or 2 lines. With nothing available the limit is 0
        // and the order has no lines.
        const int32_t limit = available <= 0 ? 0 : std::clamp(drawn, 1, available);
        // Each order draws from a fresh copy of the candidates; a drawn type is erased from the
        // copy below, so it can't fill two lines of one order but may return in the next.
        _draw.assign(_candidates.begin(), _candidates.end());
        const int32_t lines = limit <= 0 ? 0 : std::clamp(::Core::Utils::RandomUtils::RandomInt(glm::ivec2(1, limit)), 1, limit);
        CriticOrderPtr order = TakeOrder(room);
        for (int32_t n = 0; n < lines && !_draw.empty(); ++n) {
            Stacking::Core::StackableDefinition* type = ::Core::Utils::Helper::GetRandomItem(_draw);
            order->AddLine(TakeLine(type, level.GetStackableRandomRequiredCount(type)));
            _draw.erase(std::ranges::find(_draw, type));
        }
        order->Init();
        _orders.push_back(std::move(order));
    }
    // Listeners come off the previous orders before the list is replaced, so a second call can't
    // leave this state subscribed to orders it no longer runs.
    Unsubscribe();
    AssignOrders(critic.AllOrders, _orders);
    ServiceRestaurantCritic* service = Service();
    const CriticOrderList& all = critic.AllOrders.Value();
    for (size_t i = 0; i < all.size(); ++i) {
        all[i]->Completed.AddListener<&OrderPendingState::OnOrderCompleted>(this);
        _subscribed.push_back(all[i]);
        if (service) all[i]->Title.SetValue(service->GetOrderTitle(static_cast<int32_t>(i)));
    }
}

// A spare order nothing else holds, made as new, or a new one.
CriticOrderPtr OrderPendingState::TakeOrder(size_t lines) {
    for (auto it = _spareOrders.begin(); it != _spareOrders.end(); ++it) {
        // A count of 1 means that only the spare list holds the order; one that is still shared is
        // skipped, since recycling would change it under its reader.
        if (it->use_count() != 1) continue;
        CriticOrderPtr order = std::move(*it);
        _spareOrders.erase(it);
        order->Recycle(_spareLines);
        return order;
    }
    return CriticOrder::WithRoom(lines);
}

std::shared_ptr<OrderProductData> OrderPendingState::TakeLine(Stacking::Core::StackableDefinition* type, int32_t requiredCount) {
    for (auto it = _spareLines.begin(); it != _spareLines.end(); ++it) {
        if (it->use_count() != 1) continue;
        std::shared_ptr<OrderProductData> line = std::move(*it);
        _spareLines.erase(it);
        line->Reuse(type, requiredCount);
        return line;
    }
    return std::make_shared<OrderProductData>(type, requiredCount);
}

// The visit's orders become spares (the windows may still read them); room is made ahead for
// their lines, so recycling them allocates nothing.
void OrderPendingState::KeepSpares() {
    // Lines are counted before the orders are moved out below, because a moved-from pointer is
    // null.
    size_t lines = 0;
    for (const CriticOrderPtr& order : _orders) lines += order->ProductsData().size();
    // Grows to double the need, so later visits seldom reallocate: 3 spares and 3 orders with a
    // capacity of 4 reserve 12.
    if (_spareOrders.capacity() < _spareOrders.size() + _orders.size()) _spareOrders.reserve(2 * (_spareOrders.size() + _orders.size()));
    if (_spareLines.capacity() < _spareLines.size() + lines) _spareLines.reserve(2 * (_spareLines.size() + lines));
    for (CriticOrderPtr& order : _orders) _spareOrders.push_back(std::move(order));
    _orders.clear();
}

void OrderPendingState::OnOrderCompleted() {
    CriticModel& critic = Initializer();
    const float serviceTime = critic.ServiceTime.Value();
    // The share of time left decides the stars: 45 s left of 60 s rates 0.75. A service time of
    // zero or less rates as 0 instead of dividing.
    const float fraction = serviceTime > 0.0f ? critic.LastServiceTime.Value() / serviceTime : 0.0f;
    const int32_t rating = critic.Level.Rating(fraction);
    SetTimerVisible(false);
    critic.CanGetProducts.SetValue(false);
    critic.CompletedOrdersCount.SetValue(critic.CompletedOrdersCount.Value() + 1);
    if (const CriticOrderPtr& order = critic.CurrentOrder.Value()) order->Rating.SetValue(rating);
    if (engine::Log::Enabled(engine::LogLevel::Info))
        engine::Log::Info("Critic order " + std::to_string(critic.CompletedOrdersCount.Value()) + "/" +
                          std::to_string(critic.AllOrders.Value().size()) + " served: " + std::to_string(rating) + " stars");
    critic.Animator->EnterEatingAnimation();
    _subState = SubState::Eating;
    _elapsedTime = 0.0f;
    // Emitted last, so listeners find the count, the rating and the eating sub-state already in
    // place.
    critic.OrderCompleted.Emit();
}

void OrderPendingState::Unsubscribe() {
    for (const CriticOrderPtr& order : _subscribed) order->Completed.RemoveListener<&OrderPendingState::OnOrderCompleted>(this);
    _subscribed.clear();
}

// Undoes what the visit switched on, whichever way it ends. The agent comes back on for the walk
// out, and dropping the listeners and the references in CurrentOrder and the subscribed list lets
// the orders be reused later without completing twice.
void OrderPendingState::OnExit() {
    CriticModel& critic = Initializer();
    critic.IsAgentEnabled.SetValue(true);
    critic.CanGetProducts.SetValue(false);
    critic.CurrentOrder.SetValue(nullptr);
    SetTimerVisible(false);
    Unsubscribe();
    KeepSpares();
}

// ---- result and leaving -----------------------------------------------------

void ShowResultState::OnEnter() {
    if (ServiceRestaurantCritic* service = Service()) service->ShowResultWindow();
    Initializer().StateMachine.SetState<LeaveRestaurantState>();
}

LeaveRestaurantState::LeaveRestaurantState(CriticModel& critic)
    : engine::State<CriticModel>(critic), _delay(critic.LeaveDelay()) {}

void LeaveRestaurantState::OnEnter() {
    CriticModel& critic = Initializer();
    _elapsedTime = 0.0f;
    _getUpPerformed = false;
    ClearTableStack(critic);
    critic.Animator->ExitSittingAnimation();
    critic.LeavingStarted.Emit();
    // The visit stops counting as running once the critic gets up, not when it has walked out.
    if (ServiceRestaurantCritic* service = Service()) service->InProgress.SetValue(false);
}

void LeaveRestaurantState::OnRun() {
    CriticModel& critic = Initializer();
    const float dt = Dt();
    // Eases in local space, so the body settles into place on the critic even while the critic
    // walks.
    if (critic.ViewDefaultData) {
        const float moment = std::clamp(dt * LerpViewPositionAndRotationSpeed, 0.0f, 1.0f);
        if (engine::Transform* view = critic.ViewDefaultData->Transform.Get()) {
            ::Core::Utils::TransformExtensions::LerpLocalPosition(*view, critic.ViewDefaultData->LocalPosition, moment);
            ::Core::Utils::TransformExtensions::LerpLocalRotation(*view, critic.ViewDefaultData->LocalRotation, moment);
        }
    }
    if (!_getUpPerformed) {
        _elapsedTime += dt;
        if (_elapsedTime >= _delay) {
            critic.Destination.SetValue(critic.SpawnPosition);
            _getUpPerformed = true;
        }
        // Arrival is tested from the next run on, after the new destination has been set; the
        // critic gets no earlier check while it is still at the table.
        return;
    }
    if (!critic.IsDestinationReached()) return;
    critic.LeavingCompleted.Emit();
    critic.StateMachine.SetState<DestroyCriticState>();
}

void DestroyCriticState::OnEnter() {
    CriticModel& critic = Initializer();
    if (ServiceRestaurantCritic* service = Service()) {
        // The visit ends before the critic leaves the service, so whatever follows the critic
        // (the invitation button) sees no visit running.
        service->InProgress.SetValue(false);
        // Cleared only if the service still points at this critic, so a newer one is left in
        // place.
        if (service->CurrentCritic.Value().Get() == &critic) service->CurrentCritic.SetValue(engine::Ref<CriticModel>());
    }
    // A critic ended before leaving (a new invitation) leaves nothing on its table.
    ClearTableStack(critic);
    critic.DetachCellUnit();
    // Comes last, because the critic may be pooled or destroyed by it and must not be used
    // afterwards.
    critic.Release();
}

}  // namespace Modules::RestaurantCritic::States
