#pragma once
// A booster bundle: taking it adds `seconds` to its booster; free while the booster has free
// launches left; its dialog icon follows the booster's skin.
#include <cstdint>
#include <string>
#include <vector>

#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/RewardedOffer/ModelRewardedOfferAbstract.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::RewardedOffer {

class ModelRewardedOfferBooster : public ModelRewardedOfferAbstract {
public:
    RewardedOfferDialogData windowData;
    engine::Ref<Boosters::BoosterDefinition> booster;
    int32_t seconds = 0;
    std::string hintText;
    std::vector<engine::Ref<engine::Sprite>> iconSkins;

    void Fields(engine::FieldVisitor& v) override;

    void OnSpawned() override;
    RewardedOfferDialogData ComposeWindowData() override;
    void ComposeHintLabel(std::string& out) override { out.assign(hintText); }
    void ApplyReward(const std::string& impressionId) override;
};

}  // namespace Modules::RewardedOffer
