/*
 * Turns trigger signals from the player into presence state, events and the opening of the helper
 * window, and turns cooldown ticks into a text. Signals arrive through ChannelTrigger and are
 * filtered in OnTrigger before OnEnter or OnExit runs. The service supplies both the cooldown
 * action and the current helper that can keep the window shut.
 */
#include "Modules/HelperPlayer/HelperPlayerTrigger.h"

#include <cmath>
#include <stdexcept>

#include "Core/Utils/Helper.h"
#include "Modules/HelperPlayer/UiHelperPlayerWindowModel.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::HelperPlayer::HelperPlayerTrigger, "HelperPlayerTrigger");

namespace Modules::HelperPlayer {

void HelperPlayerTrigger::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_service", _service);
    v.Field("_node", _node);
}

void HelperPlayerTrigger::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("IsPlayerInTrigger", IsPlayerInTrigger);
    v.Property("CooldownText", CooldownText);
    v.Property("PlayerEnter", PlayerEnter);
    v.Property("WindowOpened", WindowOpened);
    v.Property("PlayerExit", PlayerExit);
    v.Property("ChannelTrigger", ChannelTrigger);
    Progression::ProgressionNode* node = _node.Get();
    // The unlock, cooldown and window properties belong to other objects, so each is passed as
    // null when its owner cannot be found.
    v.Property("IsUnlocked", node ? &node->Unlocked : nullptr);
    RechargeableActions::RechargeableActionDefinition* action = ActionDefinition();
    v.Property("InCooldown", action ? &action->InCooldown : nullptr);
    v.Property("CooldownTick", action ? &action->CooldownTick : nullptr);
    UiHelperPlayerWindowModel* window = WindowModel();
    v.Property("WindowVisible", window ? &window->Visible : nullptr);
}

RechargeableActions::RechargeableActionDefinition* HelperPlayerTrigger::ActionDefinition() const {
    ServiceHelperPlayer* service = _service.Get();
    return service ? service->ActionDefinition() : nullptr;
}

UiHelperPlayerWindowModel* HelperPlayerTrigger::WindowModel() {
    return UiHelperPlayerWindowModel::Container.Resolve(true).Get();
}

void HelperPlayerTrigger::Awake() {
    ChannelTrigger.AddListener<&HelperPlayerTrigger::OnTrigger>(this);
    if (RechargeableActions::RechargeableActionDefinition* action = ActionDefinition()) {
        action->CooldownTick.AddListener<&HelperPlayerTrigger::OnCooldownTick>(this);
        // Keeps the very definition that was subscribed to, so OnDestroy removes the listener from
        // that one even if the service reference no longer leads to it.
        _subscribed.Reset(action);
    }
}

void HelperPlayerTrigger::OnDestroy() {
    ChannelTrigger.RemoveListener<&HelperPlayerTrigger::OnTrigger>(this);
    if (RechargeableActions::RechargeableActionDefinition* action = _subscribed.Get())
        action->CooldownTick.RemoveListener<&HelperPlayerTrigger::OnCooldownTick>(this);
    AViewModel::OnDestroy();
}

void HelperPlayerTrigger::OnTrigger(const TriggerSystem::SignalTrigger& signal) {
    TriggerSystem::TriggerInvoker* invoker = signal.Invoker();
    // A signal without an invoker is dropped too, before its state is looked at.
    if (!invoker || !dynamic_cast<Player::ModelPlayer*>(invoker->VM())) return;
    switch (signal.State()) {
        case TriggerSystem::TriggerState::Enter: OnEnter(); break;
        case TriggerSystem::TriggerState::Stay: break;
        case TriggerSystem::TriggerState::Exit: OnExit(); break;
        default: throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'State')");
    }
}

void HelperPlayerTrigger::OnEnter() {
    // Presence and PlayerEnter go out before the checks below, so the player's entry is reported
    // even when the window stays shut.
    IsPlayerInTrigger.SetValue(true);
    PlayerEnter.Emit();
    if (RechargeableActions::RechargeableActionDefinition* action = ActionDefinition(); action && action->InCooldown.Value())
        return;
    if (ServiceHelperPlayer* service = _service.Get(); service && service->CurrentHelper.Value().IsAlive()) return;
    UiHelperPlayerWindowModel* window = WindowModel();
    // WindowOpened is emitted only after a window was found and made visible.
    if (!window) return;
    window->Visible.SetValue(true);
    WindowOpened.Emit();
}

void HelperPlayerTrigger::OnExit() {
    // PlayerExit goes out while IsPlayerInTrigger is still true, the reverse of the order in
    // OnEnter. The window is not hidden here.
    PlayerExit.Emit();
    IsPlayerInTrigger.SetValue(false);
}

void HelperPlayerTrigger::OnCooldownTick(const float& remainingTime) { CooldownText.SetValue(FormatCooldown(remainingTime)); }

std::string HelperPlayerTrigger::FormatCooldown(float remainingSeconds) {
    // Negative time counts as 0 and gives "0:00". Fractions are dropped: 125.8 becomes 125, which
    // is 2 minutes and 5 seconds, shown as "2:05".
    const auto whole = static_cast<int64_t>(std::floor(std::max(remainingSeconds, 0.0f)));
    return ::Core::Utils::Helper::Format("{0}:{1:D2}", static_cast<int32_t>(whole / 60), static_cast<int32_t>(whole % 60));
}

}  // namespace Modules::HelperPlayer
