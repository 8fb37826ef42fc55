// The shipped speed booster and daily offer: one free launch counted by a stored node, and a
// cooldown action named by its own node.
#include <string>

#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/RechargeableActions/RechargeableActionDefinition.h"
#include "engine/Content.h"
#include "engine/Preferences.h"
#include "support/EngineFixture.h"

namespace {

class ShippedBoosterContentTest : public EngineTest {};

TEST_F(ShippedBoosterContentTest, SpeedBoosterHasOneFreeLaunchAndTheDailyOfferItsNode) {
    engine().LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
    engine::Content& content = *engine().content();

    auto* speed = content.FindAsset<Modules::Boosters::BoosterDefinition>("booster_speed");
    ASSERT_NE(speed, nullptr);
    ASSERT_NE(speed->launchCounter.Get(), nullptr);
    EXPECT_FALSE(speed->Active());
    EXPECT_TRUE(speed->FreeAvailable());
    // Starting the booster counts as a launch and spends the single free attempt, so FreeAvailable
    // turns false as soon as Active turns true.
    speed->AddSeconds(30);
    EXPECT_TRUE(speed->Active());
    EXPECT_FALSE(speed->FreeAvailable()) << "the one free launch is taken";
    // The count is read from the preferences under the counter node's own key, which shows that
    // the launch is stored and not merely held in the definition.
    EXPECT_EQ(engine().preferences().GetInt(speed->launchCounter->PrefKey()), 1);

    auto* daily = content.FindAsset<Modules::RechargeableActions::RechargeableActionDefinition>("action_daily_offer");
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(daily->Node(), nullptr);
    EXPECT_EQ(daily->Node()->guid, "daily_offer");
    // One frame runs before the log is read, so that warnings raised by the first update count as
    // well as those raised while loading.
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
