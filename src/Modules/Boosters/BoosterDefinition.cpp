/*
 * Keeps a booster's timed state as a single end time compared with the game clock at each read, so
 * expiry needs no tick. Grants push that end time forward and raise the launch counter. The
 * purchase node overrides both: reads test it live, while its listener copies the result into the
 * two public time fields.
 */
#include "Modules/Boosters/BoosterDefinition.h"

#include <algorithm>
#include <limits>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::Boosters::BoosterDefinition, "BoosterDefinition");

namespace Modules::Boosters {

namespace {
constexpr float kForever = std::numeric_limits<float>::max();
}

void BoosterDefinition::Fields(engine::FieldVisitor& v) {
    ScriptableObjectWithGuid::Fields(v);
    v.Field("infinitePurchased", infinitePurchased);
    v.Field("launchCounter", launchCounter);
    v.Field("skinAmount", skinAmount);
    v.Field("freeAttempts", freeAttempts);
    v.Field("infiniteSkin", infiniteSkin);
}

float BoosterDefinition::GameTime() { return static_cast<float>(engine::Time::time()); }

void BoosterDefinition::OnEnable() {
    if (IsInfinite()) {
        TotalSeconds = EndTime = kForever;
    } else {
        // Active compares strictly, so an end time equal to now reads inactive.
        EndTime = GameTime();
    }
    if (Progression::ProgressionNode* node = infinitePurchased.Get())
        node->Progress.AddListener<&BoosterDefinition::OnPurchaseLevel>(this);
}

void BoosterDefinition::OnDisable() {
    if (Progression::ProgressionNode* node = infinitePurchased.Get())
        node->Progress.RemoveListener<&BoosterDefinition::OnPurchaseLevel>(this);
}

void BoosterDefinition::OnPurchaseLevel(const int32_t& level) {
    if (level > 0) TotalSeconds = EndTime = kForever;
}

bool BoosterDefinition::IsInfinite() const {
    const Progression::ProgressionNode* node = infinitePurchased.Get();
    return node && node->Progress.Value() > 0;
}

bool BoosterDefinition::Active() const { return IsInfinite() || EndTime > GameTime(); }

// Without a counter node the amount stays 0, so any freeAttempts above 0 keeps FreeAvailable true.
int32_t BoosterDefinition::LaunchAmount() const {
    const Progression::ProgressionNode* node = launchCounter.Get();
    return node ? node->Progress.Value() : 0;
}

void BoosterDefinition::AddSeconds(float seconds) {
    if (IsInfinite()) {
        Skin.SetValue(infiniteSkin);
        TotalSeconds = EndTime = kForever;
        return;
    }
    if (Progression::ProgressionNode* counter = launchCounter.Get()) counter->Upgrade(false);
    TotalSeconds = seconds;
    // Counting from the later of the old end and now keeps a lapsed booster from losing part of
    // its grant: at time 100 a grant of 60 gives 190 from an end of 130, but 160 from an end of
    // 80.
    EndTime = std::max(EndTime, GameTime()) + seconds;
}

void BoosterDefinition::RollSkin() {
    if (IsInfinite()) return;
    Skin.SetValue(engine::Random::Range(0, std::max(skinAmount, 1)));
}

}  // namespace Modules::Boosters
