#pragma once
// A money bundle: its amount by its node's level and the times it was ignored, shown over it as
// the short amount and the currency's icon. Taking it receives the amount (reason Rewarded) and
// flies at most `maxReward` coins to the player. An empty `levels` list is refused when the
// offer is made.
#include <cstdint>
#include <string>

#include "Modules/Looting/LootableDefinition.h"
#include "Modules/Progression/ProgressionTable.h"
#include "Modules/RewardedOffer/ModelRewardedOfferAbstract.h"
#include "Modules/RewardedOffer/RewardAmountEntry.h"
#include "engine/FieldVisitor.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::RewardedOffer {

class ModelRewardedOfferMoney : public ModelRewardedOfferAbstract {
public:
    engine::LocalizedString title;
    engine::LocalizedString description;  // with {amount} and {icon}
    engine::Ref<engine::Sprite> icon;
    bool isRare = false;
    int32_t maxReward = 50;
    std::string placementId = "MoneyBundle";
    engine::Ref<Looting::LootableDefinition> definition;
    Progression::ProgressionTable<RewardAmountEntry> rewardAmount;

    int32_t Amount() const;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    RewardedOfferDialogData ComposeWindowData() override;
    void ComposeHintLabel(std::string& out) override;
    void ApplyReward(const std::string& impressionId) override;
    void AfterReward() override;

private:
    int32_t _labelAmount = -1;
    int32_t _paidAmount = 0;
};

}  // namespace Modules::RewardedOffer
