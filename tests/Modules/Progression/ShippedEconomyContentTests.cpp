// The shipped content gives a booted game its wallet and its nodes, stored from the moment the
// assets are enabled.
#include <string>

#include "Modules/Looting/LootableDefinition.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/Content.h"
#include "engine/Preferences.h"
#include "support/EngineFixture.h"

namespace {

class ShippedEconomyContentTest : public EngineTest {};

TEST_F(ShippedEconomyContentTest, EnablingTheAssetsStoresTheWalletAndTheNodes) {
    // Loading is the sole trigger: the stored keys are read below before any frame has run.
    engine().LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
    engine::Content& content = *engine().content();
    engine::Preferences& prefs = engine().preferences();

    const auto currencies = content.AssetsOfType<Modules::Looting::LootableDefinition>();
    // The loops below would pass without checking anything if the content held no such assets.
    ASSERT_FALSE(currencies.empty());
    ASSERT_NE(content.FindAsset<Modules::Looting::LootableDefinition>("currency_soft"), nullptr);
    for (const auto* c : currencies) EXPECT_TRUE(prefs.HasKey("__inventory_" + c->guid)) << c->guid;

    const auto nodes = content.AssetsOfType<Modules::Progression::ProgressionNode>();
    ASSERT_FALSE(nodes.empty());
    for (const auto* n : nodes) {
        EXPECT_TRUE(prefs.HasKey(n->PrefKey())) << n->guid;
        // The fallback of -100 lies far below -1, the level of a locked node, so an absent key
        // cannot pass for a stored level.
        EXPECT_EQ(prefs.GetInt(n->PrefKey(), -100), n->Progress.Value()) << n->guid;
        // Unlocked has to agree with the level: a node is open once its progress is at least its
        // own initialStep.
        EXPECT_EQ(n->Unlocked.Value(), n->Progress.Value() >= n->initialStep) << n->guid;
    }
    // Gives work put off to the first frame a chance to run before exceptions are counted.
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
