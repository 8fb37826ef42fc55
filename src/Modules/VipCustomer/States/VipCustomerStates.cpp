// The VIP's five states.
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "Core/Utils/Helper.h"
#include "Modules/VipCustomer/ServiceVipCustomers.h"
#include "Modules/VipCustomer/States/AwaitProductsState.h"
#include "Modules/VipCustomer/States/DestroyCustomerState.h"
#include "Modules/VipCustomer/States/DropMoneyState.h"
#include "Modules/VipCustomer/States/FollowArrivalPointState.h"
#include "Modules/VipCustomer/States/LeaveTheCafeState.h"
#include "Modules/VipCustomer/UI/UIVipCustomerIconModel.h"
#include "Modules/VipCustomer/UI/UiVipCustomerWindowModel.h"
#include "Modules/VipCustomer/VipCustomerCell.h"
#include "Modules/VipCustomer/VipCustomerModel.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Modules::VipCustomer::States {

namespace {
// Any of the three lookups may give null; the states test each result, so a VIP still goes through
// its visit without a HUD or a service.
ServiceVipCustomers* Service() { return ServiceVipCustomers::Container().Resolve(true).Get(); }
UI::UIVipCustomerIconModel* Icon() { return UI::UIVipCustomerIconModel::Container().Resolve(true).Get(); }
UI::UiVipCustomerWindowModel* Window() { return UI::UiVipCustomerWindowModel::Container().Resolve(true).Get(); }
}  // namespace

FollowArrivalPointState::FollowArrivalPointState(VipCustomerModel& initializer) : Initializer(initializer) {}
AwaitProductsState::AwaitProductsState(VipCustomerModel& initializer) : Initializer(initializer) {}
DropMoneyState::DropMoneyState(VipCustomerModel& initializer) : Initializer(initializer) {}
LeaveTheCafeState::LeaveTheCafeState(VipCustomerModel& initializer) : Initializer(initializer) {}
DestroyCustomerState::DestroyCustomerState(VipCustomerModel& initializer) : Initializer(initializer) {}

// ---- walking in ----

void FollowArrivalPointState::OnEnter() {
    VipCustomerModel& vip = *Initializer;
    // Without a live cell the destination keeps its previous value.
    if (VipCustomerCell* cell = vip.CellContainer.Get()) vip.Destination.SetValue(cell->transform().position());
}

void FollowArrivalPointState::OnRun() {
    if (Initializer->IsDestinationReached()) Initializer->StateMachine.SetState<AwaitProductsState>();
}

void FollowArrivalPointState::OnExit() {}

// ---- waiting ----

void AwaitProductsState::OnEnter() {
    VipCustomerModel& vip = *Initializer;
    // The time is published before IsAwaiting and the icon change, so their listeners read the
    // full duration and not a value left from before.
    _awaitingTime = vip.DefaultAwaitingDuration;
    vip.AwaitingLastTime.SetValue(_awaitingTime);
    vip.IsAwaiting.SetValue(true);
    vip.UIVisible.SetValue(true);
    // The latest VIP to start waiting takes the icon over, even from one that is still waiting;
    // OnExit gives it back.
    if (UI::UIVipCustomerIconModel* icon = Icon()) {
        icon->Customer.SetValue(engine::Ref<VipCustomerModel>(vip));
        icon->Visible.SetValue(true);
    }
    if (vip.Order) {
        // Remembers whose order holds the listener, so that OnExit removes it from the same one.
        _subscribed.Reset(&vip);
        vip.Order->AllAccepted.AddListener<&AwaitProductsState::OnAllAccepted>(this);
        // An order completed before the listener was added may not signal again, so the bubble is
        // hidden here.
        if (vip.Order->IsCompleted.Value()) vip.UIVisible.SetValue(false);
    }
}

// Hides only the bubble. The state stays active, and the VIP goes on waiting to be claimed.
void AwaitProductsState::OnAllAccepted() {
    if (VipCustomerModel* vip = Initializer.Get()) vip->UIVisible.SetValue(false);
}

void AwaitProductsState::OnRun() {
    VipCustomerModel& vip = *Initializer;
    const float dt = engine::Time::deltaTime();
    // True up to the frame in which the time runs out, so the bubble is hidden once: 0.3 left and
    // a frame of 0.5 give -0.2 and hide it, while later frames start below zero.
    const bool wasRunning = _awaitingTime > 0;
    _awaitingTime -= dt;
    if (_awaitingTime <= 0) {
        if (wasRunning) vip.UIVisible.SetValue(false);
        // A missing order counts as unserved. A completed one keeps the VIP here while the time
        // runs on below zero.
        if (!vip.Order || !vip.Order->IsCompleted.Value()) {
            // Published here because the return skips the update at the end.
            vip.AwaitingLastTime.SetValue(_awaitingTime);
            vip.StateMachine.SetState<LeaveTheCafeState>();
            return;
        }
    } else if (ServiceVipCustomers* service = Service()) {
        const glm::quat target(glm::radians(service->CustomerRotationOnAwait()));
        // The share of the remaining turn made this frame, kept within 0 to 1 so slerp cannot
        // overshoot: at speed 5 a frame of 0.1 turns halfway, and one of 0.3 gives 1.5, cut to 1,
        // which lands on the target.
        const float t = std::min(dt * service->CustomerRotationSpeedOnAwait(), 1.0f);
        vip.Tf().SetRotation(glm::slerp(vip.Tf().rotation(), target, std::max(t, 0.0f)));
    }
    vip.AwaitingLastTime.SetValue(_awaitingTime);
}

void AwaitProductsState::OnExit() {
    VipCustomerModel* vip = Initializer.Get();
    // Done before the null check on the VIP, so no path out of this state leaves the listener
    // behind.
    if (VipCustomerModel* s = _subscribed.Get(); s && s->Order)
        s->Order->AllAccepted.RemoveListener<&AwaitProductsState::OnAllAccepted>(this);
    _subscribed.Reset(nullptr);
    if (!vip) return;
    vip->IsAwaiting.SetValue(false);
    vip->UIVisible.SetValue(false);
    UI::UIVipCustomerIconModel* icon = Icon();
    // Only the VIP on the icon passes it on. With A, B and C waiting and C shown, the end of A's
    // wait changes nothing, while the end of C's hands the icon to B, still visible.
    if (!icon || icon->Customer.Value().Get() != vip) return;
    // The icon passes to the newest VIP still waiting.
    ServiceVipCustomers* service = Service();
    if (VipCustomerModel* next = service ? service->LatestAwaiting(vip) : nullptr) {
        icon->Customer.SetValue(engine::Ref<VipCustomerModel>(next));
        return;
    }
    icon->Customer.SetValue(engine::Ref<VipCustomerModel>());
    icon->Visible.SetValue(false);
}

// ---- paying ----

int32_t DropMoneyState::Amount(int32_t reward, float multiplier, int32_t spent, int32_t required) {
    auto round = [](double value) -> int32_t {
        if (std::isnan(value)) return 0;
        const double r = std::nearbyint(value);  // the default rounding mode: halves to even
        // The limits are tested before the cast, since converting an out-of-range double to
        // int32_t is undefined.
        if (r >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
        if (r <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(r);
    };
    // Rounded once here and again after the share, so the order of steps matters: reward 5 at 1.5
    // is 7.5, rounded to 8, and 1 of 3 items then pays 2.67, rounded to 3, where a single rounding
    // of 2.5 would give 2.
    const int32_t full = round(static_cast<double>(reward) * static_cast<double>(multiplier));
    if (spent >= required) return full;
    // An order that requires 0 with 0 spent has already returned the full amount, so this guard
    // only meets a negative spent count.
    const double share = required > 0 ? static_cast<double>(static_cast<float>(spent) / static_cast<float>(required)) : 0.0;
    return round(share * static_cast<double>(full));
}

void DropMoneyState::OnEnter() {
    VipCustomerModel& vip = *Initializer;
    if (UI::UiVipCustomerWindowModel* window = Window(); window && window->Shown() == &vip) window->Visible.SetValue(false);
    // A repeated entry during the delay does not restart it; OnExit clears the flag, so a later
    // visit to this state counts from zero.
    if (_inProgress) return;
    _inProgress = true;
    _elapsed = 0.0f;
}

void DropMoneyState::OnRun() {
    if (!_inProgress) return;
    VipCustomerModel& vip = *Initializer;
    _elapsed += engine::Time::deltaTime();
    if (_elapsed < vip.DropMoneyDelay()) return;
    // Cleared before paying, so another run of this state cannot pay a second time.
    _inProgress = false;
    // Set even when the amount is 0 or there is no pile, and before the change of state, because
    // LeaveTheCafeState reads it on entry for its log line.
    vip.Paid = true;
    const RequiredStackable* order = vip.Order.get();
    const int32_t amount =
        order ? Amount(order->MoneyReward, vip.RewardMultiplier, order->SpentCount.Value(), order->RequiredCount.Value()) : 0;
    VipCustomerCell* cell = vip.CellContainer.Get();
    if (Looting::ModelLootableBatch* pile = cell ? cell->LootableBatch() : nullptr) pile->Append(vip.Tf(), amount);
    if (engine::Log::Enabled(engine::LogLevel::Info))
        engine::Log::Info(engine::Format("VIP paid: {0} (x{1})", amount, vip.RewardMultiplier));
    vip.StateMachine.SetState<LeaveTheCafeState>();
}

void DropMoneyState::OnExit() { _inProgress = false; }

// ---- leaving ----

void LeaveTheCafeState::OnEnter() {
    _awaited = false;
    _elapsed = 0.0f;
    if (!Initializer->Paid && engine::Log::Enabled(engine::LogLevel::Info)) engine::Log::Info("VIP left unpaid");
}

void LeaveTheCafeState::OnRun() {
    VipCustomerModel& vip = *Initializer;
    // Two phases: the delay, then the walk. The return after the start of the walk leaves the
    // arrival test to a later run; during the delay the destination is still the cell where the
    // VIP stands, and testing it would end the VIP on the spot.
    if (!_awaited) {
        _elapsed += engine::Time::deltaTime();
        if (_elapsed < vip.LeaveCafeDelay()) return;
        vip.FollowSpawnPoint();
        vip.LeavingStarted.Emit();
        _awaited = true;
        return;
    }
    if (vip.IsDestinationReached()) vip.StateMachine.SetState<DestroyCustomerState>();
}

void LeaveTheCafeState::OnExit() { _awaited = false; }

// ---- gone ----

void DestroyCustomerState::OnEnter() {
    VipCustomerModel& vip = *Initializer;
    // Release comes last because it ends the VIP, and both the stack and the service still need
    // it. Unregistering frees its slot for the spawn timer.
    if (Stacking::Core::VMStack* stack = vip.CustomerStack()) stack->Clear();
    if (ServiceVipCustomers* service = Service()) service->Unregister(vip);
    vip.Release();
}

// The last state: it has no transition onward.
void DestroyCustomerState::OnRun() {}
void DestroyCustomerState::OnExit() {}

}  // namespace Modules::VipCustomer::States
