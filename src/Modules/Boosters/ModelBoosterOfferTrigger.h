#pragma once
// A booster station: standing still in it offers `seconds` of the booster through the offer
// dialog, free while the booster's launches are below its free attempts. Its BoosterActive
// follows the booster every frame, so bindings can hide or dim the station.
#include <string>

#include "Core/MVVM/ObservableData.h"
#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/RewardedOffer/AModelRewardedOfferTrigger.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Boosters {

class ModelBoosterOfferTrigger : public AModelRewardedOfferTrigger {
public:
    engine::Ref<BoosterDefinition> booster;
    float seconds = 0;
    Core::MVVM::ObservableData<bool> BoosterActive{false};

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Update() override;

    bool CheckFree() override;
    void ApplyReward(const std::string& impressionId) override;
};

}  // namespace Modules::Boosters
