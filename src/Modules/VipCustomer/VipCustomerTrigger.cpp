/*
 * Turns the zone's trigger signals into the claim window and a timed handover of items. OnTrigger
 * lets through only signals from the player; OnEnter arms the timer and opens the window, and
 * OnStay counts down and calls TakeOne, which moves an item and raises the order's SpentCount. The
 * VIP model switches the zone on and off through SetActive.
 */
#include "Modules/VipCustomer/VipCustomerTrigger.h"

#include "Modules/Player/ModelPlayer.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "Modules/VipCustomer/UI/UiVipCustomerWindowModel.h"
#include "Modules/VipCustomer/VipCustomerModel.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::VipCustomer::VipCustomerTrigger, "VipCustomerTrigger");

namespace Modules::VipCustomer {

void VipCustomerTrigger::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_dropProductsDelay", _dropProductsDelay);
    v.Field("_vipCustomerModel", _vipCustomerModel);
}

void VipCustomerTrigger::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("ChannelTrigger", ChannelTrigger);
}

void VipCustomerTrigger::Awake() { ChannelTrigger.AddListener<&VipCustomerTrigger::OnTrigger>(this); }

void VipCustomerTrigger::OnDestroy() {
    ChannelTrigger.RemoveListener<&VipCustomerTrigger::OnTrigger>(this);
    AViewModel::OnDestroy();
}

void VipCustomerTrigger::OnTrigger(const TriggerSystem::SignalTrigger& signal) {
    TriggerSystem::TriggerInvoker* invoker = signal.Invoker();
    if (!invoker || !dynamic_cast<Player::ModelPlayer*>(invoker->VM())) return;
    switch (signal.State()) {
        case TriggerSystem::TriggerState::Enter: OnEnter(); break;
        case TriggerSystem::TriggerState::Stay: OnStay(); break;
        default: break;
    }
}

void VipCustomerTrigger::OnEnter() {
    // Armed before the early return, so each entry starts a full delay even if the zone is
    // inactive.
    _timer = _dropProductsDelay;
    VipCustomerModel* customer = _vipCustomerModel.Get();
    if (!_isActive || !customer) return;
    if (UI::UiVipCustomerWindowModel* window = UI::UiVipCustomerWindowModel::Container().Resolve(true).Get())
        window->Open(*customer);
}

void VipCustomerTrigger::OnStay() {
    VipCustomerModel* customer = _vipCustomerModel.Get();
    RequiredStackable* order = customer ? customer->Order.get() : nullptr;
    // Keeps the timer full while nothing may be taken, so the first item comes a whole delay after
    // that changes.
    if (!_isActive || !order || order->IsCompleted.Value()) {
        _timer = _dropProductsDelay;
        return;
    }
    // With a 0.2 s delay and 0.07 s frames the timer goes 0.13, 0.06, -0.01, so the third frame
    // tries an item. The overshoot is dropped, and a frame takes at most one.
    _timer -= engine::Time::deltaTime();
    if (_timer > 0) return;
    (void)TakeOne();
    _timer = _dropProductsDelay;
}

bool VipCustomerTrigger::TakeOne() {
    VipCustomerModel* customer = _vipCustomerModel.Get();
    RequiredStackable* order = customer ? customer->Order.get() : nullptr;
    Player::ModelPlayer* player = Player::ModelPlayer::Container().Resolve(true).Get();
    Stacking::Core::VMStack* from = player ? player->Stack() : nullptr;
    Stacking::Core::VMStack* to = customer ? customer->CustomerStack() : nullptr;
    // Checked before extracting, so no item leaves the player's stack without a stack to receive
    // it.
    if (!order || !from || !to) return false;
    const Stacking::Core::StackableDefinition* wanted = order->Stackable.Get();
    const auto channel = static_cast<Stacking::Core::StackableUpgradeType>(order->UpgradeType);
    Stacking::Core::VMStackable* item = nullptr;
    const bool found = from->TryExtractQuery(
        [wanted, channel](Stacking::Core::VMStackable& s) { return s.Definition.Get() == wanted && s.UpgradeDone(channel); },
        item);
    if (!found || !item) return false;
    to->Append(*item);
    order->SpentCount.SetValue(order->SpentCount.Value() + 1);
    return true;
}

}  // namespace Modules::VipCustomer
