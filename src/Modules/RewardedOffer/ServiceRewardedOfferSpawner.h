#pragma once
// Places world offers: every `cooldown` seconds of game time one ready kind is picked at random
// and its live offer moved (only while the camera cannot see it) or a new one spawned, at the
// free allowed point nearest the player that is at least `tooClose` away. Without a candidate
// or a point the timer keeps running and it tries again next frame.
#include <vector>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/RewardedOffer/ModelRewardedOfferAbstract.h"
#include "Modules/RewardedOffer/RewardedOfferDefinition.h"
#include "Modules/RewardedOffer/RewardedOfferSpawnPoint.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::RewardedOffer {

class ServiceRewardedOfferSpawner : public Core::MVVM::ZelBehaviour {
public:
    std::vector<engine::Ref<RewardedOfferDefinition>> offers;
    float tooClose = 5.0f;
    float cooldown = 10.0f;
    float Timer = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;

    bool TrySpawn(RewardedOfferDefinition& definition);
    bool MoveSpawned(ModelRewardedOfferAbstract& offer);
    RewardedOfferSpawnPoint* GetSpawnPoint(const RewardedOfferDefinition& definition);

private:
    std::vector<RewardedOfferDefinition*> _candidates;
};

}  // namespace Modules::RewardedOffer
