/*
 * Decides when an achievement is locked, pending or ready, and pays its reward once. While enabled
 * it listens to its counter and asks the list to refresh on each change; the list then queries
 * IsReady and IsPending again. Collect closes the loop by paying, marking the achievement
 * completed and refreshing the list.
 */
#include "Modules/Achievments/AchievementDefinition.h"

#include <algorithm>

#include "Core/MVVM/ObservableUtils.h"
#include "Modules/Achievments/ServiceAchievementList.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Player/ModelPlayer.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(AchievementDefinition, "AchievementDefinition");

void AchievementDefinition::Fields(engine::FieldVisitor& v) {
    ScriptableObjectWithGuid::Fields(v);
    v.Field("parent", parent);
    v.Field("counter", counter);
    v.Field("requiredProgress", requiredProgress);
    v.Field("description", description);
    v.Field("rewardCurrency", rewardCurrency);
    v.Field("rewardAmount", rewardAmount);
}

void AchievementDefinition::OnEnable() {
    // OnEnable can run more than once: the stored flag is connected on the first run only, while
    // the counter listener is added on each run and removed in OnDisable.
    if (!_connected) {
        Core::MVVM::ObservableUtils::ConnectPref(Completed, KeyPrefix + guid, false);
        _connected = true;
    }
    if (auto* node = counter.Get()) node->Progress.AddListener<&AchievementDefinition::OnCounterLevel>(this);
}

void AchievementDefinition::OnDisable() {
    if (auto* node = counter.Get()) node->Progress.RemoveListener<&AchievementDefinition::OnCounterLevel>(this);
}

// A collected achievement counts as not unlocked, so it is neither ready nor pending and gets no
// card.
bool AchievementDefinition::IsUnlocked() const {
    if (IsCompleted()) return false;
    if (const AchievementDefinition* p = parent.Get(); p && !p->IsCompleted()) return false;
    const auto* node = counter.Get();
    return node && node->Unlocked.Value();
}

// The order matters: IsUnlocked is false without a counter, so the node is read only when there is
// one.
bool AchievementDefinition::IsReady() const { return IsUnlocked() && counter->Progress.Value() >= requiredProgress; }

void AchievementDefinition::OnCounterLevel(const int32_t& level) {
    (void)level;
    if (auto list = ServiceAchievementList::Container.Resolve(true)) list->Refresh();
}

void AchievementDefinition::Collect() {
    if (!IsReady()) return;
    auto list = ServiceAchievementList::Container.Resolve(true);
    // Hidden first, so that a Refresh during or after payment only updates the badge and does not
    // destroy the card whose tap is still being handled.
    if (list) list->Hide();
    PayReward();
    // Must precede the Refresh, which would otherwise still count this achievement as ready and
    // its children as locked.
    Completed.SetValue(true);
    if (list) list->Refresh();
}

void AchievementDefinition::PayReward() {
    Modules::Looting::LootableDefinition* currency = rewardCurrency.Get();
    if (!currency) return;
    if (auto player = Modules::Player::ModelPlayer::Container().Resolve(true)) {
        engine::Transform& at = player->transform();
        // The cap affects the flight only: a reward of 200 flies 50 coins, yet Receive below gets
        // all 200.
        currency->Animate(std::min(rewardAmount, MaxFlyingCoins), at, at, false);
    }
    Modules::Looting::ServiceInventory::Container.Resolve()->Receive(*currency, rewardAmount, Modules::Looting::LootTransactionReason::Progression);
}
