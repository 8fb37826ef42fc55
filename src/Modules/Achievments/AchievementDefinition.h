#pragma once
// An achievement: watches a counter node and pays a currency reward once the counter reaches
// `requiredProgress`; chained after `parent`, which must be collected first. Collected is stored
// under "Achievement_" + guid.
//
// Collect acts only while the achievement is ready (pending, collected or a second tap: nothing)
// and refreshes the list's badge. Without a player the reward is paid without the coins' flight.
#include <cstdint>

#include "Core/MVVM/ObservableData.h"
#include "Core/Utils/ScriptableObjectWithGuid.h"
#include "Modules/Looting/LootableDefinition.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Object.h"

class AchievementDefinition final : public Core::Utils::ScriptableObjectWithGuid {
public:
    static constexpr const char* KeyPrefix = "Achievement_";
    // Most coins flown for one reward.
    static constexpr int32_t MaxFlyingCoins = 50;

    engine::Ref<AchievementDefinition> parent;
    engine::Ref<Modules::Progression::ProgressionNode> counter;
    int32_t requiredProgress = 1;
    engine::LocalizedString description;
    engine::Ref<Modules::Looting::LootableDefinition> rewardCurrency;
    int32_t rewardAmount = 0;

    Core::MVVM::ObservableData<bool> Completed{false};

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsCompleted() const { return Completed.Value(); }
    bool IsUnlocked() const;
    bool IsReady() const;
    bool IsPending() const { return IsUnlocked() && !IsReady(); }

    void Collect();
    void OnCounterLevel(const int32_t& level);

private:
    void PayReward();
    bool _connected = false;
};
