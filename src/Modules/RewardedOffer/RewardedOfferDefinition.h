#pragma once
// A kind of world offer: its common and rare templates, the chance of the rare one, its pauses
// after a collection and after a spawn or move, and an optional booster while which it is not
// used. Its timing lives on the asset for the run (ReadyTime is 0 whenever it is enabled).
#include <cstdint>

#include "Core/Utils/ScriptableObjectWithGuid.h"
#include "Modules/Boosters/BoosterDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::RewardedOffer {

class ModelRewardedOfferAbstract;
class RewardedOfferSpawnPoint;

class RewardedOfferDefinition : public Core::Utils::ScriptableObjectWithGuid {
public:
    engine::Ref<ModelRewardedOfferAbstract> prefabCommon;
    engine::Ref<ModelRewardedOfferAbstract> prefabRare;
    float chance = 0.1f;
    float cooldownCollected = 60.0f;
    float cooldownRecentlySpawned = 30.0f;
    engine::Ref<Boosters::BoosterDefinition> booster;

    float ReadyTime = 0;
    int32_t IgnoreStep = 0;

    bool IsUsed() const { return !booster.Get() || !booster->Active(); }
    bool IsReady() const;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;

    // Takes the rare or the common template's pooled instance and places it at the point.
    ModelRewardedOfferAbstract* Spawn(RewardedOfferSpawnPoint& point);
    void StartCooldown();
    void RecentlySpawned();
    void TriggerIgnored() { ++IgnoreStep; }

    static float Now();
};

}  // namespace Modules::RewardedOffer
