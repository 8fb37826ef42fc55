#pragma once
// A card that grants a reward for each rewarded advert, `_rvCount` adverts per cooldown cycle of
// its action (or any number, `_infinite`). The adverts left are stored under "RvCountLeft_" +
// the action node's guid for a finite card. Unlocked once the action's node is unlocked and at
// least `_minNodeLevel`; never performed.
#include <cstdint>
#include <string>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/InAppPurchases/GetDailyRewardOnActionPerformed.h"
#include "Modules/InAppPurchases/ShopCardModel.h"
#include "Modules/RechargeableActions/IRechargeableActionProvider.h"
#include "Modules/RechargeableActions/RechargeableActionDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class DailyRewardShopCardModel : public ShopCardModel, public RechargeableActions::IRechargeableActionProvider {
public:
    engine::Ref<RechargeableActions::RechargeableActionDefinition> _actionDefinition;
    int32_t _minNodeLevel = 1;
    std::string _placementId;
    int32_t _rvCount = 3;
    bool _infinite = false;
    engine::Ref<GetDailyRewardOnActionPerformed> _rewardModel;

    Core::MVVM::ObservableData<int32_t> RvCount{0};
    Core::MVVM::ObservableCommand<> Clicked;

    RechargeableActions::RechargeableActionDefinition* ActionDefinition() const override {
        return _actionDefinition.Get();
    }
    Progression::ProgressionNode* Node() const { return _actionDefinition.Get() ? _actionDefinition->Node() : nullptr; }
    const std::string& PlacementId() const { return _placementId; }
    bool IsInfinite() const { return _infinite; }
    int32_t DefaultRvCount() const { return _rvCount; }
    int32_t RewardAmount() const { return _rewardModel.Get() ? _rewardModel->GetRewardAmount() : 0; }
    bool InCooldown() const { return _actionDefinition.Get() && _actionDefinition->InCooldown.Value(); }
    std::string RvCountKey() const;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    bool IsUnlocked() const override;
    bool IsPerformed() const override { return false; }
};

}  // namespace Modules::InAppPurchases
