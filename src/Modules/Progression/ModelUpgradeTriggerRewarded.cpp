/*
 * Turns standing still into a request for a rewarded advert, and the advert's reward into a node
 * level. Awake and Start subscribe to the node's level and to the trigger channel; from then on
 * OnTrigger drives the zone. Enter opens a visit, Stay fills Accumulation over still frames, and a
 * full bar closes the visit and calls Show, whose callback OnReward raises the node.
 * UpgradeVisible doubles as the visit's state: Stay accumulates nothing while it is false.
 */
#include "Modules/Progression/ModelUpgradeTriggerRewarded.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Haptic/ServiceZelHaptic.h"
#include "Core/Utils/Helper.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/Player/PlayerInvoker.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "engine/ContentError.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Progression::ModelUpgradeTriggerRewarded, "ModelUpgradeTriggerRewarded");

namespace Modules::Progression {

using Ads::Rewarded::ServiceRewarded;
using TriggerSystem::SignalTrigger;
using TriggerSystem::TriggerState;

namespace {
constexpr float kStandingDistance = 0.01f;
}

void ModelUpgradeTriggerRewarded::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("node", node);
    v.Field("duration", duration);
    v.Field("vibrationStep", vibrationStep);
    v.Field("maxLevel", maxLevel);
}

void ModelUpgradeTriggerRewarded::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Accumulation", Accumulation);
    v.Property("UpgradeVisible", UpgradeVisible);
    v.Property("CanUpgrade", CanUpgrade);
    v.Property("ChannelTrigger", ChannelTrigger);
    v.Property("NodeProgress", node ? &node->Progress : nullptr);
    v.Property("CanPay", CanPay());
}

void ModelUpgradeTriggerRewarded::Awake() {
    // Must come before NodeProgress(), which dereferences node.
    if (!node)
        throw engine::ContentError("ModelUpgradeTriggerRewarded on " + gameObject().name(), "/fields/node", "the zone raises no node");
    NodeProgress().AddListener<&ModelUpgradeTriggerRewarded::OnProgress>(this);
    _subscribed = true;
}

void ModelUpgradeTriggerRewarded::Start() {
    ChannelTrigger.AddListener<&ModelUpgradeTriggerRewarded::OnTrigger>(this);
}

void ModelUpgradeTriggerRewarded::OnDestroy() {
    ChannelTrigger.RemoveListener<&ModelUpgradeTriggerRewarded::OnTrigger>(this);
    // _subscribed stays false when Awake threw, so the level listener is removed only if it was
    // added.
    if (_subscribed && node) NodeProgress().RemoveListener<&ModelUpgradeTriggerRewarded::OnProgress>(this);
    _subscribed = false;
}

Core::MVVM::ObservableData<bool>* ModelUpgradeTriggerRewarded::CanPay() const {
    ServiceRewarded* service = ServiceRewarded::Container.Resolve(true).Get();
    return service ? &service->Ready : nullptr;
}

std::string ModelUpgradeTriggerRewarded::Placement() const {
    return "Upgrade_" + node->analyticsName + "_" + std::to_string(node->Progress.Value());
}

void ModelUpgradeTriggerRewarded::OnProgress(const int32_t& level) {
    // A locked node sits at -1, so the lower bound keeps the zone closed until it unlocks; with
    // maxLevel 1 only level 0 qualifies.
    CanUpgrade.SetValue(level >= 0 && level < maxLevel);
}

void ModelUpgradeTriggerRewarded::OnTrigger(const SignalTrigger& signal) {
    if (!node || !Player::IsPlayerInvoker(signal)) return;
    switch (signal.State()) {
        case TriggerState::Enter: Enter(); return;
        case TriggerState::Stay: Stay(*signal.Invoker()); return;
        case TriggerState::Exit: Exit(); return;
    }
}

void ModelUpgradeTriggerRewarded::Enter() {
    if (!CanUpgrade.Value() || node->Progress.Value() >= maxLevel) return;
    UpgradeVisible.SetValue(true);
    Accumulation.SetValue(0.0f);
    HapticTimer = 0;
}

void ModelUpgradeTriggerRewarded::Stay(TriggerSystem::TriggerInvoker& invoker) {
    const glm::vec3 position = invoker.transform().position();
    const bool standing = Core::Utils::Helper::WithinRadius(position, ActivatorPos, kStandingDistance);
    // Stored on moving frames too, so each frame is compared with the previous one, not with the
    // point of entry. Moving pauses Accumulation without clearing it.
    ActivatorPos = position;
    if (!standing) return;
    if (node->Progress.Value() >= maxLevel || !UpgradeVisible.Value()) return;
    const float dt = engine::Time::deltaTime();
    HapticTimer += dt;
    if (HapticTimer > vibrationStep) {
        // The excess is dropped: with a step of 0.5 and frames of 0.2 s, the third still frame
        // reaches 0.6, vibrates and restarts from 0.
        HapticTimer = 0;
        auto haptic = Core::Haptic::ServiceZelHaptic::Container.Resolve(true);
        if (auto* service = haptic.Get()) service->Pattern(Core::Haptic::HapticPattern::Light);
    }
    // With duration 2 and frames of 0.5 s each still frame adds 0.25, so the fourth one makes the
    // request.
    Accumulation.SetValue(Accumulation.Value() + dt / duration);
    if (Accumulation.Value() < 1.0f) return;
    // Closing the visit before Show stops later still frames from asking again; the player has to
    // re-enter to start a new count.
    Exit();
    ServiceRewarded& rewarded = *ServiceRewarded::Container.Resolve().Get();
    rewarded.Show(ServiceRewarded::RewardCallback::Of<&ModelUpgradeTriggerRewarded::OnReward>(this), Placement());
}

void ModelUpgradeTriggerRewarded::Exit() {
    Accumulation.SetValue(0.0f);
    UpgradeVisible.SetValue(false);
}

void ModelUpgradeTriggerRewarded::OnReward(const std::string&) {
    // The level is checked again because it may have changed between the request and the reward.
    if (!node || node->Progress.Value() >= maxLevel) return;
    node->Upgrade(true);
}

}  // namespace Modules::Progression
