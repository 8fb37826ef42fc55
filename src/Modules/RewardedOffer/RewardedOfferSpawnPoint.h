#pragma once
// A place where world offers may stand: which kinds it allows and the offer standing here. A
// member of the locator's set of spawn points while enabled.
#include <algorithm>
#include <vector>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/RewardedOffer/RewardedOfferDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::RewardedOffer {

class RewardedOfferSpawnPoint : public Core::MVVM::ZelBehaviour {
public:
    std::vector<engine::Ref<RewardedOfferDefinition>> allowed;
    engine::Ref<ModelRewardedOfferAbstract> Content;

    bool IsFree() const { return !Content.Get(); }
    bool CanContain(const RewardedOfferDefinition& definition) const {
        return IsFree() && std::find(allowed.begin(), allowed.end(),
                                     engine::Ref<RewardedOfferDefinition>(const_cast<RewardedOfferDefinition*>(&definition))) !=
                               allowed.end();
    }
    void Lock(ModelRewardedOfferAbstract& offer) { Content = &offer; }
    void Release() { Content.Reset(); }

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Modules::RewardedOffer
