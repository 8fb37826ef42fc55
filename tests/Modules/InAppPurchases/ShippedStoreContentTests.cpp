// The shipped store: four products bought through the simulated connection and their grants.
#include <gtest/gtest.h>

#include <string>

#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/InAppPurchases/InAppPurchaseService.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/Content.h"
#include "engine/Instantiate.h"
#include "engine/Preferences.h"
#include "engine/StoreConnection.h"
#include "Modules/Progression/EconomyFixture.h"

using Modules::InAppPurchases::InAppPurchaseService;
using Modules::InAppPurchases::ProductDefinition;

namespace {

class ShippedStoreContentTest : public EconomyTest {};

// Runs against the real content directory, so a change to the store settings, the catalog or a
// grant in that content can fail this test without any change to the code.
TEST_F(ShippedStoreContentTest, TheStarterPackAndTheBoosterForeverGrantWhatTheyPromise) {
    const std::string contentDir = std::string(RESTAURANT_SOURCE_DIR) + "/content";
    engine::StoreConnection store;
    store.LoadSettings(contentDir + "/store.json");
    engine().LoadContent(contentDir);
    engine::Content& content = *engine().content();
    // The inventory is instantiated before the store, whose grants pay into it.
    engine::Instantiate(*content.FindTemplate("Inventory"));
    engine::Instantiate(*content.FindTemplate("Store"));
    // The frames let the new objects start before the service is resolved and its catalog read.
    Step(3);
    auto service = InAppPurchaseService::Container.Resolve();
    ASSERT_EQ(service->Catalog()->Map().size(), 4u);
    ASSERT_EQ(service->Catalog()->BundlesList().size(), 1u);
    auto* starter = service->Catalog()->Find("starter_pack");
    auto* forever = service->Catalog()->Find("booster_speed_forever");
    // Fatal, because both pointers are dereferenced from here on.
    ASSERT_TRUE(starter && forever);
    EXPECT_EQ(starter->PriceString.Value(), "$4.99");

    auto* noAds = content.FindAsset<Modules::Progression::ProgressionNode>("node_no_ads");
    auto* gems = content.FindAsset<Modules::Looting::LootableDefinition>("currency_hard");
    auto* booster = content.FindAsset<Modules::Boosters::BoosterDefinition>("booster_speed");
    auto inventory = Modules::Looting::ServiceInventory::Container.Resolve();
    // The balance is read before buying, so the check measures the 200 gems granted and does not
    // depend on a starting balance.
    const int gemsBefore = inventory->GetAmount(*gems);
    service->InitiatePurchase(*starter);
    // InitiatePurchase only starts the purchase; the simulated connection needs time to complete
    // it, and the grants follow the completion.
    StepSeconds(0.6);
    EXPECT_EQ(noAds->Progress.Value(), 1);
    EXPECT_EQ(inventory->GetAmount(*gems), gemsBefore + 200);
    EXPECT_TRUE(starter->Active.Value());
    // The stored flag keeps the node from being raised a second time for this product.
    EXPECT_EQ(engine().preferences().GetInt("NodeUpgradePerformed_starter_pack", 0), 1);

    service->InitiatePurchase(*forever);
    StepSeconds(0.6);
    // An infinite booster also has to report itself active, without being started separately.
    EXPECT_TRUE(booster->IsInfinite());
    EXPECT_TRUE(booster->Active());
    EXPECT_EQ(store.ledger().size(), 2u);
    EXPECT_EQ(store.ledger().at(1).state, "finished");
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
    // Fatal, since front() on an empty list is undefined. The reason is then checked to show that
    // the gems were booked as a purchase and not as ordinary loot.
    ASSERT_FALSE(provider->lootEvents.empty());
    EXPECT_EQ(provider->lootEvents.front().Reason, Modules::Looting::LootTransactionReason::Iap);
    // The count above says only that something was logged; this loop puts the text of each
    // exception into the test output.
    for (const auto& e : log.entries)
        if (e.level == engine::LogLevel::Exception) ADD_FAILURE() << e.message;
}

}  // namespace
