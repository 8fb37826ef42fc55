#pragma once
// A booster: a temporary advantage (faster walking, a larger stack, more income) granted for a
// number of seconds, or for good once `infinitePurchased` is above 0.
//
// Timed state lives in the asset only, on the engine's scaled game time: it is never stored, and
// an asset enabled again starts inactive. Only the two nodes persist: the purchase for good and
// the launch counter, which every timed grant raises by one. A grant extends what is left:
// 30 s left plus a grant of 60 s leaves 90 s, with TotalSeconds 60 (the latest grant).
//
// While enabled the asset follows its purchase node, so TotalSeconds and EndTime read the largest
// float from the moment the node is above 0, whichever of the two assets was enabled first.
#include <cstdint>

#include "Core/MVVM/ObservableData.h"
#include "Core/Utils/ScriptableObjectWithGuid.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Boosters {

class BoosterDefinition final : public Core::Utils::ScriptableObjectWithGuid {
public:
    engine::Ref<Progression::ProgressionNode> infinitePurchased;
    engine::Ref<Progression::ProgressionNode> launchCounter;
    int32_t skinAmount = 1;
    int32_t freeAttempts = 0;
    int32_t infiniteSkin = 0;

    // Seconds of the latest grant, and the game time at which the booster ends (both the largest
    // float while infinite).
    float TotalSeconds = 0;
    float EndTime = 0;
    Core::MVVM::ObservableData<int32_t> Skin{0};

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPurchaseLevel(const int32_t& level);

    bool IsInfinite() const;
    bool Active() const;
    int32_t LaunchAmount() const;
    bool FreeAvailable() const { return LaunchAmount() < freeAttempts; }

    void AddSeconds(float seconds);
    // A random look for the next timed launch; nothing while infinite.
    void RollSkin();

    // The engine's scaled time since start-up, the clock of every booster.
    static float GameTime();
};

}  // namespace Modules::Boosters
