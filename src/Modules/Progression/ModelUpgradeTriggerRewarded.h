#pragma once
// A rewarded upgrade zone: after the player has stood still in it for `duration` seconds (a light
// vibration every `vibrationStep`), it asks for a rewarded advert ("Upgrade_" + the node's
// analytics name + "_" + its level); the advert's reward raises the node as a rewarded step.
// It works while the node's level is below `maxLevel`.
//
// Choices: only the player counts (other invokers change nothing); a reward pays at most once
// per request and only while the zone lives (the advert service drops the callback once run and
// holds it bound to the zone), and raises the node only while its level is still below
// `maxLevel`.
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/TriggerSystem/SignalTrigger.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Progression {

class ModelUpgradeTriggerRewarded : public Core::MVVM::AViewModel {
public:
    engine::Ref<ProgressionNode> node;
    float duration = 3;
    float vibrationStep = 0.5f;
    int32_t maxLevel = 1;

    Core::MVVM::ObservableData<float> Accumulation{0.0f};
    Core::MVVM::ObservableData<bool> UpgradeVisible{false};
    Core::MVVM::ObservableData<bool> CanUpgrade{false};
    Core::MVVM::ObservableCommand<TriggerSystem::SignalTrigger> ChannelTrigger;

    glm::vec3 ActivatorPos{0.0f};
    float HapticTimer = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Core::MVVM::ObservableData<int32_t>& NodeProgress() const { return node->Progress; }
    // The advert service's availability, for bindings; null without the service.
    Core::MVVM::ObservableData<bool>* CanPay() const;
    // "Upgrade_{analyticsName}_{level}".
    std::string Placement() const;

    void OnProgress(const int32_t& level);
    void OnTrigger(const TriggerSystem::SignalTrigger& signal);
    void OnReward(const std::string& impressionId);

private:
    void Enter();
    void Stay(TriggerSystem::TriggerInvoker& invoker);
    void Exit();

    bool _subscribed = false;
};

}  // namespace Modules::Progression
