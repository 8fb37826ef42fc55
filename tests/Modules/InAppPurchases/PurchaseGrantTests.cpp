/*
 * Checks what a completed or restored purchase grants, and when a product may be offered. A test
 * builds products and progression nodes, attaches a grant component to them, then emits the
 * product's completion signal and reads node levels, balances and stored preferences. Grant
 * objects are configured while inactive and enabled afterwards, because enabling is the moment at
 * which a grant reads its product and its stored state. Preferences are keyed by product id, so
 * each product in a test needs an id of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Modules/InAppPurchases/GetMoneyOnPurchaseCompleted.h"
#include "Modules/InAppPurchases/LootReward.h"
#include "Modules/Looting/ServiceInventory.h"
#include "engine/ContentError.h"
#include "Modules/InAppPurchases/ProductsCatalog.h"
#include "Modules/InAppPurchases/UpgradeNodeOnPurchaseCompleted.h"
#include "Modules/Progression/EconomyFixture.h"

using Modules::InAppPurchases::LootReward;
using Modules::InAppPurchases::ProductDefinition;
using Modules::InAppPurchases::ProductsCatalog;
using Modules::InAppPurchases::UpgradeNodeOnPurchaseCompleted;
using Modules::Progression::ProgressionNode;

namespace {

class PurchaseGrantTest : public EconomyTest {
protected:
    // Grant objects point at products, so they are destroyed first, while the products still
    // exist. Clearing the products here also removes them before the base fixture tears down.
    ~PurchaseGrantTest() override {
        for (auto* go : objects) engine().DestroyImmediate(go);
        products.clear();
    }

    ProductDefinition& MakeProduct(const std::string& id, ProgressionNode* node = nullptr) {
        auto p = std::make_unique<ProductDefinition>();
        p->guid = id;
        p->setName(id);
        p->_id = id;
        p->_progressionNode = node;
        p->Enable();
        products.push_back(std::move(p));
        return *products.back();
    }

    UpgradeNodeOnPurchaseCompleted& MakeNodeGrant(ProductDefinition& product, ProgressionNode& node) {
        engine::GameObject& go = Create("grant");
        // Adding the component to an active object would enable it before its product and node are
        // set.
        go.SetActive(false);
        auto& grant = go.AddComponent<UpgradeNodeOnPurchaseCompleted>();
        grant._productDefinition = &product;
        grant._progressionNode = &node;
        go.SetActive(true);
        objects.push_back(&go);
        return grant;
    }

    // Each product has its own allocation, so references returned by MakeProduct stay valid when
    // the vector grows.
    std::vector<std::unique_ptr<ProductDefinition>> products;
    std::vector<engine::GameObject*> objects;
};

TEST_F(PurchaseGrantTest, LootRewardClampsTheLevelIndex) {
    LootReward reward;
    reward._rewards = {100, 200, 300};
    struct Case {
        // Levels outside the list take the nearest end: with three rewards, -1 reads index 0 and
        // gives 100, while 6 reads index 2 and gives 300.
        int level, amount;
    } cases[] = {{-1, 100}, {0, 100}, {1, 200}, {2, 300}, {6, 300}};
    for (const auto& c : cases) EXPECT_EQ(reward.GetReward(c.level), c.amount) << c.level;
    // Clamping needs at least one entry to land on, so an empty reward list is refused by
    // validation.
    LootReward empty;
    empty.setName("empty_reward");
    EXPECT_THROW(empty.Validate({}), std::runtime_error);
}

TEST_F(PurchaseGrantTest, ACatalogWithADuplicateIdNamesBothProducts) {
    ProductsCatalog catalog;
    auto& a = MakeProduct("a");
    auto& b = MakeProduct("b");
    // Only the id is changed; the name stays "b", which lets the message tell the two products
    // apart.
    b._id = "a";
    catalog._purchaseAllDefinitions = {&a, &b};
    try {
        catalog.Initialize();
        // Reached only if Initialize accepts the duplicate. FAIL returns from the test without
        // throwing, so the handler below cannot swallow it.
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("products a and b share the id \"a\""), std::string::npos) << e.what();
    }
    EXPECT_THROW(catalog.Validate({}), engine::ContentError);  // refused when the content loads
}

TEST_F(PurchaseGrantTest, ACurrencyGrantWithoutACurrentRestaurantGrantsNothingAndSaysSo) {
    auto& gems = MakeCurrency("gems");
    Create("inventory").AddComponent<Modules::Looting::ServiceInventory>();
    auto& product = MakeProduct("coins");
    engine::GameObject& go = Create("money");
    go.SetActive(false);
    auto& grant = go.AddComponent<Modules::InAppPurchases::GetMoneyOnPurchaseCompleted>();
    // The hard currency flag is left unset, so this grant pays in the current restaurant's
    // currency, and the test sets up no restaurant.
    grant._productDefinition = &product;
    go.SetActive(true);
    objects.push_back(&go);
    int received = 0;
    grant.MoneyReceived().AddListener(engine::Listener<void(const engine::Ref<Modules::Looting::LootableDefinition>&)>::Fn(
        [&received](const engine::Ref<Modules::Looting::LootableDefinition>&) { ++received; }));
    product.Completed.Emit();
    // The listener counts actual payments: an emission that finds no currency must not announce
    // money.
    EXPECT_EQ(received, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "no current restaurant"));

    // The same live component is switched to a fixed currency, which needs no restaurant, so the
    // next emission pays 200 gems and is announced once.
    grant._isHardCurrency = true;
    grant._hardLootEntry = {engine::Ref<Modules::Looting::LootableDefinition>(&gems), 200};
    product.Completed.Emit();
    EXPECT_EQ(received, 1);
    EXPECT_EQ(Modules::Looting::ServiceInventory::Container.Resolve()->GetAmount(gems), 200);
}

TEST_F(PurchaseGrantTest, ABundleIsOfferedOnlyWhileNoHidingMemberIsOwnedAndEveryMemberIsUnlocked) {
    auto& root = MakeNode("root");
    // This node needs level 1 of its parent, and root is still at 0, so anything tied to it counts
    // as locked.
    auto& locked = MakeNode("locked", &root, 1);
    auto& open = MakeProduct("open", &root);
    auto& closed = MakeProduct("closed", &locked);
    auto& bundle = MakeProduct("bundle", &root);
    bundle._isBundle = true;
    bundle._bundleDefinitions = {&open};
    EXPECT_TRUE(bundle.CanBeShownInOffer());
    // Owning a member hides the bundle for as long as that member's hiding flag is set; clearing
    // the flag below brings the bundle back although the member is still owned.
    open.Active.SetValue(true);
    EXPECT_FALSE(bundle.CanBeShownInOffer());
    open._hideBundlesOnComplete = false;
    EXPECT_TRUE(bundle.CanBeShownInOffer());
    // The owned member no longer hides the bundle here, so the refusal comes from the locked
    // member alone.
    bundle._bundleDefinitions = {&open, &closed};
    EXPECT_FALSE(bundle.CanBeShownInOffer());
    EXPECT_FALSE(closed.CanBeShownInOffer());
    EXPECT_FALSE(open.CanBeShownInOffer());  // owned
}

// The stored "performed" flag decides whether the node is raised, not the number of completion
// signals. A product already owned without the flag is caught up on enable, and one with the flag
// is left alone.
TEST_F(PurchaseGrantTest, TheNodeGrantRaisesItsNodeOncePerInstallation) {
    struct Case {
        const char* name;
        bool storedActive, storedDone;
        int levelAfterEnable;
    } cases[] = {
        {"fresh", false, false, 0},
        {"owned, not yet raised", true, false, 1},
        {"owned and raised", true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The vector grows by one product per pass, so the ids are p0, p1 and p2 and no case reads
        // the preferences of another.
        const std::string id = std::string("p") + std::to_string(products.size());
        // Both flags are written before the grant is enabled, because enabling is when it decides
        // whether to catch up.
        prefs().SetInt("product_def_active_" + id, c.storedActive);
        prefs().SetInt("NodeUpgradePerformed_" + id, c.storedDone);
        auto& node = MakeNode("node_" + id);
        auto& product = MakeProduct(id);
        product.Active.SetValue(c.storedActive);
        auto& grant = MakeNodeGrant(product, node);
        EXPECT_EQ(node.Progress.Value(), c.levelAfterEnable);
        product.Completed.Emit();
        product.Completed.Emit();  // a second one changes nothing
        // In the third case the level stays 0: the flag says the raise was already done, so
        // neither signal repeats it. The other two end at 1, whether raised on enable or by the
        // first signal.
        EXPECT_EQ(node.Progress.Value(), c.storedDone ? 0 : 1);
        EXPECT_TRUE(grant.NodeWasUpgraded.Value());
        EXPECT_EQ(prefs().GetInt("NodeUpgradePerformed_" + id, 0), 1);
    }
}

TEST_F(PurchaseGrantTest, ARestoreRunsOnceAndGrantsOnlyAnOwnedProduct) {
    auto& node = MakeNode("node_restore");
    auto& product = MakeProduct("restore");
    auto& grant = MakeNodeGrant(product, node);
    // The product is not owned yet, so this call grants nothing, but it still uses up the single
    // restore.
    grant.OnProductRestored();
    EXPECT_TRUE(grant.RestoreWasInitiated.Value());
    EXPECT_EQ(node.Progress.Value(), 0);
    product.Active.SetValue(true);
    // Owning the product now makes no difference, because the restore already ran. A level of 1
    // here would mean that the guard had failed.
    grant.OnProductRestored();
    EXPECT_EQ(node.Progress.Value(), 0);
    EXPECT_EQ(prefs().GetInt("RestoreInitiated_restore", 0), 1);
}

TEST_F(PurchaseGrantTest, APurchaseOnALockedNodeIsKeptAndRaisesTheNodeOnceItUnlocks) {
    auto& parent = MakeNode("parent");
    auto& node = MakeNode("child", &parent, 1);
    // Fatal on purpose: with an unlocked node the rest would test an ordinary purchase.
    ASSERT_FALSE(node.Unlocked.Value());
    auto& product = MakeProduct("locked_grant");
    auto& grant = MakeNodeGrant(product, node);
    product.Completed.Emit();
    // The purchase is recorded as owned even though the node cannot be raised yet; that record is
    // what the later raise relies on.
    EXPECT_TRUE(product.Active.Value());
    EXPECT_FALSE(grant.NodeWasUpgraded.Value());
    // The child requires level 1 of its parent, so this one upgrade unlocks it and the pending
    // raise follows.
    parent.Upgrade(false);
    Step();
    ASSERT_TRUE(node.Unlocked.Value());
    EXPECT_EQ(node.Progress.Value(), 1);
    EXPECT_TRUE(grant.NodeWasUpgraded.Value());
    // Another change in the parent must not raise the child again, as the grant has already been
    // used.
    parent.Upgrade(false);
    Step();
    EXPECT_EQ(node.Progress.Value(), 1);
}

}  // namespace
