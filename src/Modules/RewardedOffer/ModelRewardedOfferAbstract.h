#pragma once
// A world offer (a money or booster bundle) standing at a spawn point: its floating hint label,
// its kind, point and template. While placed it is a member of the locator's set of offers.
// Opening it shows the shared offer dialog; the dialog's reward credits at once (cooldown
// first), and 0.2 s of game time later the coins fly and the instance goes back to its pool. An
// unload inside those 0.2 s keeps the reward.
#include <string>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/RewardedOffer/RewardedOfferDefinition.h"
#include "Modules/RewardedOffer/RewardedOfferDialogData.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Modules::RewardedOffer {

class RewardedOfferSpawnPoint;

class ModelRewardedOfferAbstract : public Core::MVVM::AViewModel {
public:
    static constexpr float RewardDelay = 0.2f;

    Core::MVVM::ObservableData<std::string> HintLabel{std::string()};

    RewardedOfferDefinition* Definition() const { return _definition.Get(); }
    RewardedOfferSpawnPoint* Point() const { return _point.Get(); }
    ModelRewardedOfferAbstract* Prefab() const { return _prefab.Get(); }

    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Update() override;
    void OnDestroy() override;

    virtual void OnSpawned() {}
    virtual RewardedOfferDialogData ComposeWindowData() = 0;
    // Writes the label into `out` (a reused buffer); the label is set only when it changed.
    virtual void ComposeHintLabel(std::string& out) = 0;
    // Credits the reward now; the returned task runs the flight after the delay.
    virtual void ApplyReward(const std::string& impressionId) = 0;
    virtual void AfterReward() {}

    void Init(RewardedOfferDefinition& definition, ModelRewardedOfferAbstract& prefab, RewardedOfferSpawnPoint& point);
    void MoveTo(RewardedOfferSpawnPoint& next);
    void Remove();
    void ShowOffer();
    void Callback(const std::string& impressionId);

private:
    engine::Task<> FinishReward();
    void Leave();

    engine::Ref<RewardedOfferDefinition> _definition;
    engine::Ref<ModelRewardedOfferAbstract> _prefab;
    engine::Ref<RewardedOfferSpawnPoint> _point;
    std::string _hint;
    bool _placed = false;
    bool _rewarded = false;
};

}  // namespace Modules::RewardedOffer
