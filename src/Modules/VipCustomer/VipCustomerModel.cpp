/*
 * Runs a VIP's visit from binding to its cell until it is pooled or destroyed. Awake hooks
 * listeners to the observables, so a write to Speed, Destination or IsAwaiting turns into a change
 * on the nav agent or the trigger zone. Init then binds the cell and order, marks the visit live
 * and enters the first state, and Update drives the animator and the states only while that mark
 * is set. Release ends the visit; it and OnDestroy both go through Detach, which gives up the
 * cell, the service entry, the icon and the window.
 */
#include "Modules/VipCustomer/VipCustomerModel.h"

#include <cmath>

#include "Core/Pooling/PoolingExt.h"
#include "Modules/VipCustomer/ServiceVipCustomers.h"
#include "Modules/VipCustomer/States/AwaitProductsState.h"
#include "Modules/VipCustomer/States/DestroyCustomerState.h"
#include "Modules/VipCustomer/States/DropMoneyState.h"
#include "Modules/VipCustomer/States/FollowArrivalPointState.h"
#include "Modules/VipCustomer/States/LeaveTheCafeState.h"
#include "Modules/VipCustomer/UI/UIVipCustomerIconModel.h"
#include "Modules/VipCustomer/UI/VipCustomerPresenter.h"
#include "Modules/VipCustomer/UI/VipCustomerView.h"
#include "Modules/VipCustomer/UI/UiVipCustomerWindowModel.h"
#include "Modules/VipCustomer/VipCustomerCell.h"
#include "Modules/VipCustomer/VipCustomerTrigger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::VipCustomer::VipCustomerModel, "VipCustomerModel");
ENGINE_REGISTER_COMPONENT(Modules::VipCustomer::VipCustomerCell, "VipCustomerCell");

namespace Modules::VipCustomer {

// ---- animator ----

VipCustomerAnimator::VipCustomerAnimator(VipCustomerModel& customer, engine::Animator* animator)
    : _customer(customer), _animator(animator) {}

void VipCustomerAnimator::OnUpdate() {
    engine::Animator* animator = _animator.Get();
    VipCustomerModel* customer = _customer.Get();
    if (animator && customer) animator->SetFloat("Movement", customer->NormalizedMagnitude());
}

// ---- model ----

void VipCustomerModel::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_icon", _icon);
    v.Field("_defaultSpeed", _defaultSpeed);
    v.Field("_speedOnHolding", _speedOnHolding);
    v.Field("_dropMoneyDelay", _dropMoneyDelay);
    v.Field("_leaveCafeDelay", _leaveCafeDelay);
    v.Field("_navMeshAgent", _navMeshAgent);
    v.Field("_animator", _animator);
    v.Field("_modelCustomerStack", _modelCustomerStack);
    v.Field("_pointer", _pointer);
    v.Field("_uiTarget", _uiTarget);
    v.Field("_trigger", _trigger);
    v.Field("_overlayPointerParent", _overlayPointerParent);
}

void VipCustomerModel::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Destination", Destination);
    v.Property("AwaitingLastTime", AwaitingLastTime);
    v.Property("Speed", Speed);
    v.Property("IsAwaiting", IsAwaiting);
    v.Property("UIVisible", UIVisible);
    v.Property("LeavingStarted", LeavingStarted);
    // Order is null before the first Init, so these three are passed as null until then. Init
    // resets an existing Order in place, so a later visit keeps the same observables.
    v.Property("RequiredCount", Order ? &Order->RequiredCount : nullptr);
    v.Property("SpentCount", Order ? &Order->SpentCount : nullptr);
    v.Property("IsCompleted", Order ? &Order->IsCompleted : nullptr);
}

glm::vec3 VipCustomerModel::Velocity() const {
    const engine::NavMeshAgent* agent = _navMeshAgent.Get();
    return agent ? agent->velocity() : glm::vec3(0.0f);
}

bool VipCustomerModel::IsHolding() const {
    const Stacking::Core::VMStack* stack = _modelCustomerStack.Get();
    return stack && stack->IsHolding.Value();
}

// A step, not a ratio: 0.3 m/s and 3 m/s both give 1, and only a speed of 0.00001 or less gives 0.
float VipCustomerModel::NormalizedMagnitude() const { return glm::length(Velocity()) > 0.00001f ? 1.0f : 0.0f; }

// Height counts too: 0.3 m across and 0.3 m up is about 0.42 m and reached, while 0.4 m and 0.4 m
// is about 0.57 m and not.
bool VipCustomerModel::IsDestinationReached() {
    return glm::distance(Tf().position(), Destination.Value()) <= ReactDistance;
}

void VipCustomerModel::Awake() {
    _awakened = true;
    Animator = std::make_unique<VipCustomerAnimator>(*this, _animator.Get());
    Speed.SetValue(_defaultSpeed);
    Speed.AddListener<&VipCustomerModel::OnSpeedChanged>(this);
    // The agent keeps its place until Init gives it somewhere to go.
    Destination.AddListener<&VipCustomerModel::OnDestinationChanged>(this);
    if (Stacking::Core::VMStack* stack = _modelCustomerStack.Get()) {
        // Remembers which stack got the listener, so OnDestroy removes it from that one even if
        // _modelCustomerStack has been changed since.
        _subscribedStack.Reset(stack);
        stack->IsHolding.AddListener<&VipCustomerModel::OnHoldingChanged>(this);
    }
    if (Pointers::PointerDefinition* pointer = _pointer.Get(); pointer && _uiTarget) pointer->Spawn(*_uiTarget);
    IsAwaiting.AddListener<&VipCustomerModel::OnAwaitingChanged>(this);
}

void VipCustomerModel::OnSpeedChanged(const float& speed) {
    if (engine::NavMeshAgent* agent = _navMeshAgent.Get()) agent->speed = speed;
}

void VipCustomerModel::OnDestinationChanged(const glm::vec3& destination) {
    // Drops writes made outside a visit. Release relies on this when it copies the template's
    // Destination after clearing _live.
    if (!IsInitialized()) return;
    if (engine::NavMeshAgent* agent = _navMeshAgent.Get()) (void)agent->SetDestination(destination);
}

// Goes through Speed rather than the agent, so OnSpeedChanged passes it on and bound views see the
// same number. With both defaults at 1.2 holding changes nothing.
void VipCustomerModel::OnHoldingChanged(const bool& holding) { Speed.SetValue(holding ? _speedOnHolding : _defaultSpeed); }

// Switches two things together: the flag that OnEnter and OnStay test, and the zone's whole game
// object.
void VipCustomerModel::OnAwaitingChanged(const bool& awaiting) {
    if (VipCustomerTrigger* trigger = _trigger.Get()) {
        trigger->SetActive(awaiting);
        trigger->gameObject().SetActive(awaiting);
    }
}

void VipCustomerModel::Init(VipCustomerCell& cell, Stacking::Core::StackableDefinition* stackable, int32_t upgradeType,
                            int32_t count, int32_t moneyReward, float awaitingDuration) {
    // Only Init adds states here, so a machine that has some belongs to a copy on a later visit.
    // Must be read before AddStates below.
    const bool reused = StateMachine.stateCount() > 0;
    // A fresh copy's Awake placed its pointer; a pooled one gave it back at its last end.
    if (Pointers::PointerDefinition* pointer = _pointer.Get(); reused && pointer && _uiTarget) pointer->Spawn(*_uiTarget);
    CellContainer.Reset(&cell);
    // An occupied cell is left to its occupant; the VIP still keeps the cell in CellContainer,
    // which is why Detach compares the unit before freeing it.
    if (Navigation::UnitCell* unit = cell.Cell(); unit && unit->IsEmpty()) unit->Attach(Tf());
    if (Order) Order->Reset(stackable, upgradeType, count, moneyReward);
    else Order = std::make_unique<RequiredStackable>(stackable, upgradeType, count, moneyReward);
    DefaultAwaitingDuration = awaitingDuration;
    // Taken from the transform as it stands now, so the VIP must be placed before Init is called.
    // FollowSpawnPoint later sends it back here.
    _spawnPosition = Tf().position();
    if (!reused) {
        StateMachine.AddStates(std::make_unique<States::FollowArrivalPointState>(*this),
                               std::make_unique<States::AwaitProductsState>(*this),
                               std::make_unique<States::DropMoneyState>(*this),
                               std::make_unique<States::LeaveTheCafeState>(*this),
                               std::make_unique<States::DestroyCustomerState>(*this));
        StateMachine.SetTransitionsEnabled(false);
    }
    // Set before the first state is entered: a Destination written on entry would otherwise be
    // ignored by OnDestinationChanged.
    _live = true;
    StateMachine.SetState<States::FollowArrivalPointState>();
    ChangeStackParent();
    if (UI::VipCustomerPresenter* presenter = GetComponent<UI::VipCustomerPresenter>(); reused && presenter) presenter->Restart();
}

// Without a template the object is destroyed and nothing is reset; Detach then runs from
// OnDestroy. With one, the steps below undo the visit before the copy goes to the pool.
void VipCustomerModel::Release() {
    VipCustomerModel* templ = Template.Get();
    if (!templ) {
        engine::Engine::Current().Destroy(&gameObject());
        return;
    }
    // Cleared first, so Update stops driving the states and the Destination reset below does not
    // send the agent walking.
    _live = false;
    Detach();
    // Only after Detach, which needs this reference to find and free the cell.
    CellContainer.Reset(nullptr);
    if (Pointers::PointerDefinition* pointer = _pointer.Get(); pointer && _uiTarget) pointer->Remove(_uiTarget.Get());
    Paid = false;
    RewardMultiplier = templ->RewardMultiplier;
    DefaultAwaitingDuration = templ->DefaultAwaitingDuration;
    // When this changes the value, OnAwaitingChanged also sets the trigger zone to match.
    IsAwaiting.SetValue(templ->IsAwaiting.Value());
    UIVisible.SetValue(templ->UIVisible.Value());
    AwaitingLastTime.SetValue(templ->AwaitingLastTime.Value());
    Destination.SetValue(templ->Destination.Value());  // not a walk: the visit is over
    if (UI::VipCustomerView* view = GetComponent<UI::VipCustomerView>()) view->ResetBubble();
    ::Core::Pooling::PoolingExt::RemovePoolable(*templ, this);
}

// Moves the carried stack under the first child of the animator's transform. If the stack, the
// animator or that child is absent, the stack stays where it is.
void VipCustomerModel::ChangeStackParent() {
    Stacking::Core::VMStack* stack = _modelCustomerStack.Get();
    engine::Animator* animator = _animator.Get();
    if (!stack || !animator || animator->transform().childCount() == 0) return;
    stack->transform().SetParent(animator->transform().GetChild(0), true);
}

void VipCustomerModel::Update() {
    if (!IsInitialized()) return;
    if (Animator) Animator->OnUpdate();
    StateMachine.Run();
}

// Can run twice on one copy, at Release and again when the pooled object is destroyed. Each step
// therefore first checks that the thing still exists, and the cell, icon and window are touched
// only if they still hold this VIP.
void VipCustomerModel::Detach() {
    if (VipCustomerCell* cell = CellContainer.Get())
        if (Navigation::UnitCell* unit = cell->Cell(); unit && unit->Unit() == &Tf()) unit->Detach();
    if (ServiceVipCustomers* service = ServiceVipCustomers::Container().Resolve(true).Get()) service->Unregister(*this);
    // An icon showing this VIP passes to the one LatestAwaiting gives, and is hidden only when
    // there is none. An icon showing another VIP is left alone.
    if (UI::UIVipCustomerIconModel* icon = UI::UIVipCustomerIconModel::Container().Resolve(true).Get();
        icon && icon->Customer.Value().Get() == this) {
        ServiceVipCustomers* service = ServiceVipCustomers::Container().Resolve(true).Get();
        VipCustomerModel* next = service ? service->LatestAwaiting(this) : nullptr;
        if (next) {
            icon->Customer.SetValue(engine::Ref<VipCustomerModel>(next));
        } else {
            icon->Customer.SetValue(engine::Ref<VipCustomerModel>());
            icon->Visible.SetValue(false);
        }
    }
    // Unlike the icon, the window is not handed to another VIP; it just closes.
    if (UI::UiVipCustomerWindowModel* window = UI::UiVipCustomerWindowModel::Container().Resolve(true).Get();
        window && window->Shown() == this)
        window->Visible.SetValue(false);
}

void VipCustomerModel::OnDestroy() {
    // The listeners were added in Awake, so there is nothing to remove if it never ran.
    if (_awakened) {
        Speed.RemoveListener<&VipCustomerModel::OnSpeedChanged>(this);
        Destination.RemoveListener<&VipCustomerModel::OnDestinationChanged>(this);
        IsAwaiting.RemoveListener<&VipCustomerModel::OnAwaitingChanged>(this);
        if (Stacking::Core::VMStack* stack = _subscribedStack.Get())
            stack->IsHolding.RemoveListener<&VipCustomerModel::OnHoldingChanged>(this);
        if (Pointers::PointerDefinition* pointer = _pointer.Get(); pointer && _uiTarget) pointer->Remove(_uiTarget.Get());
    }
    Detach();
    // Done here and not in Release, so a pooled VIP keeps its overlay for the next visit.
    if (engine::Transform* overlay = _overlayPointerParent.Get()) engine::Engine::Current().Destroy(&overlay->gameObject());
    AViewModel::OnDestroy();
}

}  // namespace Modules::VipCustomer
