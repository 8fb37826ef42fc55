#pragma once
// On the player (its walker unless another is named), a single service: when the player stands still (walking speed below 0.1), every
// world offer within `lootRadius` not yet opened during this approach opens; one opened offer
// leaves the list per frame once it is gone or out of reach, so it can open again later.
#include <vector>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Navigation/NMWalkComponent.h"
#include "Modules/RewardedOffer/ModelRewardedOfferAbstract.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::RewardedOffer {

class RewardedBundleActivator : public Core::MVVM::ZelBehaviour {
public:
    static Core::DependencyManagement::SingleContainer<RewardedBundleActivator>& Container;

    float lootRadius = 2.0f;
    engine::Ref<Navigation::NMWalkComponent> walker;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<ModelRewardedOfferAbstract>> _pending;
};

}  // namespace Modules::RewardedOffer
