/*
 * Plays purchases through OstraInAppPurchasesService and OstraStoreAdapter against an
 * engine::StoreConnection stocked with two products. Product and service events append lines to
 * one shared journal, so the tests check the order of events across both objects, not just that
 * they came. Time moves through Step and StepSeconds, and a purchase is judged by the journal, the
 * saved preference and the store's ledger together. The service object is wired while inactive and
 * has to be destroyed before the fixture's catalog and products go away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Modules/InAppPurchases/OstraInAppPurchasesService.h"
#include "Modules/InAppPurchases/OstraStoreAdapter.h"
#include "Modules/InAppPurchases/ProductsCatalog.h"
#include "Modules/Progression/EconomyFixture.h"
#include "engine/Application.h"
#include "engine/StoreConnection.h"

using Modules::InAppPurchases::InAppPurchaseService;
using Modules::InAppPurchases::OstraInAppPurchasesService;
using Modules::InAppPurchases::OstraStoreAdapter;
using Modules::InAppPurchases::ProductDefinition;
using Modules::InAppPurchases::ProductsCatalog;
using Modules::InAppPurchases::ProductType;

namespace {

using Lines = std::vector<std::string>;

class StoreAdapterTest : public EconomyTest {
protected:
    StoreAdapterTest() {
        // The store knows products by these ids, so they repeat the ids given to MakeProduct
        // below. The price text "$2.49" later has to turn up in the PriceString of no_ads.
        store.SetProducts({{"coins", "$0.99", 0.99, "USD", engine::StoreProductType::Consumable, false},
                           {"no_ads", "$2.49", 2.49, "USD", engine::StoreProductType::NonConsumable, false}});
        coins = MakeProduct("coins", ProductType::Consumable);
        noAds = MakeProduct("no_ads", ProductType::NonConsumable);
        catalog._purchaseAllDefinitions = {coins, noAds};
    }
    // The engine owns the service object, but that object points at catalog and its listeners
    // write to journal. This body runs before the members are destroyed, so the service goes
    // first. The pointer is null in tests that never call StartService.
    ~StoreAdapterTest() override {
        if (serviceObject) engine().DestroyImmediate(serviceObject);
    }

    // Returns a raw pointer that stays valid while products grows, because each definition has its
    // own heap allocation and just the unique_ptr moves.
    ProductDefinition* MakeProduct(const std::string& id, ProductType type) {
        auto p = std::make_unique<ProductDefinition>();
        // The guid differs from the store id on purpose of lookup: the saved key ends in the guid,
        // as in product_def_active_no_ads_guid, while journal lines use the id.
        p->guid = id + "_guid";
        p->_id = id;
        p->_productType = type;
        p->Enable();
        ProductDefinition* raw = p.get();
        for (const char* event : {"DataInstalled", "Completed", "Finished", "Restored"}) {
            // Captured by value in the listener, since this string dies with the loop pass and the
            // listener lives on.
            std::string line = id + " " + event;
            auto listener = engine::Listener<void()>::Fn([this, line] { journal.push_back(line); });
            if (std::string(event) == "DataInstalled") raw->DataInstalled.AddListener(listener);
            else if (std::string(event) == "Completed") raw->Completed.AddListener(listener);
            else if (std::string(event) == "Finished") raw->Finished.AddListener(listener);
            else raw->Restored.AddListener(listener);
        }
        // Failed carries a reason, so it needs its own listener type; the reason becomes part of
        // the line, as in "no_ads Failed already owned".
        raw->Failed.AddListener(engine::Listener<void(const std::string&)>::Fn(
            [this, id](const std::string& reason) { journal.push_back(id + " Failed " + reason); }));
        products.push_back(std::move(p));
        return raw;
    }

    // The object stays inactive until the catalog, the adapter and the listeners are in place, so
    // no event can be raised before the journal is listening.
    OstraInAppPurchasesService& StartService() {
        engine::GameObject& go = Create("store");
        go.SetActive(false);
        auto& service = go.AddComponent<OstraInAppPurchasesService>();
        service._catalog = &catalog;
        go.AddComponent<OstraStoreAdapter>();
        service.DataLoaded.AddListener(engine::Listener<void()>::Fn([this] { journal.push_back("DataLoaded"); }));
        service.PurchaseCompleted.AddListener(engine::Listener<void(const engine::Ref<ProductDefinition>&)>::Fn(
            [this](const engine::Ref<ProductDefinition>& p) {
                // The suffix records whether the product was already active at the moment of the
                // event, which proves the grant comes before the service announces it.
                journal.push_back("PurchaseCompleted " + p->_id + (p->Active.Value() ? " active" : ""));
            }));
        go.SetActive(true);
        serviceObject = &go;
        return service;
    }

    engine::StoreConnection store;
    ProductsCatalog catalog;
    std::vector<std::unique_ptr<ProductDefinition>> products;
    ProductDefinition* coins = nullptr;
    ProductDefinition* noAds = nullptr;
    engine::GameObject* serviceObject = nullptr;
    Lines journal;
};

TEST_F(StoreAdapterTest, ProductDataArrivesInOrderAndAPurchaseRaisesItsEventsInOrder) {
    auto& service = StartService();
    EXPECT_EQ(noAds->ProductType.Value(), ProductType::NonConsumable);  // the designer's, until data
    Step(3);
    EXPECT_EQ(journal, (Lines{"coins DataInstalled", "no_ads DataInstalled", "DataLoaded"}));
    EXPECT_EQ(noAds->PriceString.Value(), "$2.49");
    EXPECT_EQ(coins->ProductType.Value(), ProductType::Consumable);

    journal.clear();
    service.InitiatePurchase(*noAds);
    StepSeconds(0.6);
    EXPECT_EQ(journal, (Lines{"no_ads Completed", "PurchaseCompleted no_ads active", "no_ads Finished"}));
    EXPECT_EQ(prefs().GetInt("product_def_active_no_ads_guid", 0), 1);
    // The ledger reads "finished" once the grant has been acknowledged to the store; compare the
    // "unfinished" state in the next test.
    EXPECT_EQ(store.ledger().at(0).state, "finished");

    journal.clear();
    // The two failures have different causes: no_ads is owned since the purchase above, while
    // coins meets the Fail outcome set in between. Both still end with Finished.
    service.InitiatePurchase(*noAds);
    store.SetOutcome(engine::StoreOutcome::Fail);
    service.InitiatePurchase(*coins);
    StepSeconds(0.6);
    EXPECT_EQ(journal, (Lines{"no_ads Failed already owned", "no_ads Finished", "coins Failed cancelled", "coins Finished"}));
    EXPECT_FALSE(coins->Active.Value());

    journal.clear();
    service.RestorePurchases();
    Step(2);
    EXPECT_EQ(journal, (Lines{"no_ads Restored"}));
}

TEST_F(StoreAdapterTest, APurchaseTheLastRunLeftUnfinishedIsGrantedOnceAfterDataLoaded) {
    // The last run paid and was killed before its grant was saved.
    store.Purchase("no_ads");
    // No service runs yet, so the payment goes through but nobody finishes it.
    StepSeconds(0.6);
    ASSERT_EQ(store.ledger().at(0).state, "unfinished");
    StartService();
    Step(3);
    EXPECT_EQ(journal, (Lines{"coins DataInstalled", "no_ads DataInstalled", "DataLoaded", "no_ads Completed",
                              "PurchaseCompleted no_ads active", "no_ads Finished"}));
    EXPECT_EQ(prefs().GetInt("product_def_active_no_ads_guid", 0), 1);
    EXPECT_EQ(store.ledger().at(0).state, "finished");
    journal.clear();
    // Sixty further frames would expose a second grant of the same ledger entry.
    Step(60);
    EXPECT_TRUE(journal.empty());
}

TEST_F(StoreAdapterTest, WithoutAConnectionADevelopmentBuildOnlyInitiates) {
    for (bool development : {true, false}) {
        engine::Engine::Current().application().isDevelopmentBuild = development;
        engine::GameObject& go = Create("bare");
        // The service stands alone here, without an OstraStoreAdapter beside it, so no answer to
        // the request ever reaches the journal.
        auto& service = go.AddComponent<OstraInAppPurchasesService>();
        service._catalog = &catalog;
        int initiated = 0;
        // The counter is local to one pass while coins outlives it, so the listener is made with
        // go, which is destroyed at the end of the pass.
        coins->Initiated.AddListener(engine::Listener<void()>::Fn(go, [&initiated] { ++initiated; }));
        service.InitiatePurchase(*coins);
        Step();
        EXPECT_EQ(initiated, development ? 1 : 0);
        EXPECT_TRUE(journal.empty());
        engine().DestroyImmediate(&go);
    }
}

}  // namespace
