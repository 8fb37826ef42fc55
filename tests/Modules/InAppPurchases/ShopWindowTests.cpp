/*
 * Checks how the shop window picks a tab, fills it with cards and handles content added at run
 * time, along with the card rules and text helpers around it. Card templates are inactive objects
 * that answer from their fields, tabs list those templates, and the window instantiates copies for
 * the tab it shows. Tests change a node, a product or a template and then ask the window again.
 * The remaining tests cover timer text, stored offer lists and localized variables.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "Modules/InAppPurchases/LootForLootCardModel.h"
#include "Modules/InAppPurchases/ProductDefinition.h"
#include "Modules/InAppPurchases/PurchaseProductCard.h"
#include "Modules/InAppPurchases/ShopCardGroup.h"
#include "Modules/InAppPurchases/ShopCardsSeparator.h"
#include "Modules/InAppPurchases/StoreOfferButtonsModel.h"
#include "Modules/InAppPurchases/UiShopWindow.h"
#include "Modules/Progression/EconomyFixture.h"
#include "Modules/RechargeableActions/FakeTimerOfferButtonViewModel.h"
#include "engine/Localization/LocalizedString.h"

using namespace Modules::InAppPurchases;
using Modules::Progression::ProgressionNode;

namespace {

class ShopWindowTest : public EconomyTest {
protected:
    // The body runs before the members are destroyed, so cards and windows go while the products
    // and tabs they point at still exist.
    ~ShopWindowTest() override {
        for (auto* go : objects) engine().DestroyImmediate(go);
    }

    ProductDefinition& MakeProduct(const std::string& id, ProgressionNode& node) {
        auto p = std::make_unique<ProductDefinition>();
        p->guid = id;
        p->setName(id);
        p->_id = id;
        p->_progressionNode = &node;
        p->Enable();
        products.push_back(std::move(p));
        return *products.back();
    }

    // A card template: an inactive object, never awakened.
    template <class T>
    T& MakeCard(const std::string& name) {
        engine::GameObject& go = Create(name);
        go.SetActive(false);
        objects.push_back(&go);
        return go.AddComponent<T>();
    }

    // The order of the cards given here is their order in the tab. The tab refers to the templates
    // and does not own them; the fixture destroys them through its object list.
    ShopTab& MakeTab(const std::string& name, std::vector<ShopCardModel*> cards) {
        auto t = std::make_unique<ShopTab>();
        t->setName(name);
        for (ShopCardModel* c : cards) t->_cardModels.emplace_back(c);
        tabs.push_back(std::move(t));
        return *tabs.back();
    }

    UiShopWindow& MakeWindow(std::vector<ShopTab*> all, ShopTab* defaultTab) {
        engine::GameObject& go = Create("shop");
        // The window needs its tabs, default tab and parents before it is enabled, so the object
        // is activated only after the fields are set.
        go.SetActive(false);
        auto& window = go.AddComponent<UiShopWindow>();
        for (ShopTab* t : all) window._allTabs.emplace_back(t);
        window._defaultTab = defaultTab;
        window._contentParent = &Create("list");
        window._contentGridParent = &Create("grid");
        go.SetActive(true);
        objects.push_back(&go);
        return window;
    }

    // Products and tabs are allocated one by one, so the references handed out survive growth of
    // the vectors.
    std::vector<std::unique_ptr<ProductDefinition>> products;
    std::vector<std::unique_ptr<ShopTab>> tabs;
    std::vector<engine::GameObject*> objects;
};

TEST_F(ShopWindowTest, CardTemplatesAnswerUnlockedAndPerformedFromTheirData) {
    auto& node = MakeNode("product_node");
    // The level of 1 is the pivot for the cases below: minimums of 0 and 1 are met, and 2 is not.
    node.SetProgress(1, false);
    auto& product = MakeProduct("p", node);
    auto& card = MakeCard<PurchaseProductCard>("card");
    card._definition = &product;
    struct Case {
        int minLevel;
        bool active, unlocked, performed;
    } cases[] = {{0, false, true, false}, {1, false, true, false}, {2, false, false, false}, {1, true, true, true}};
    // The template is changed in place for each case, which works because it computes both answers
    // from its fields when asked.
    for (const auto& c : cases) {
        card._minNodeLevel = c.minLevel;
        product.Active.SetValue(c.active);
        EXPECT_EQ(card.IsUnlocked(), c.unlocked) << c.minLevel << c.active;
        EXPECT_EQ(card.IsPerformed(), c.performed) << c.minLevel << c.active;
    }
    // With no members, nothing in the group is unlocked and nothing is left to perform, so an
    // empty group counts as finished.
    auto& empty = MakeCard<ShopCardGroup>("empty group");
    EXPECT_FALSE(empty.IsUnlocked());
    EXPECT_TRUE(empty.IsPerformed());

    // A separator answers for the other cards of its tab.
    product.Active.SetValue(false);
    auto& separator = MakeCard<ShopCardsSeparator>("separator");
    // The tab contains the separator itself. It has to leave itself out when it asks the cards, or
    // the question would come back to it without end.
    auto& tab = MakeTab("tab", {&separator, &card});
    separator._connectedTab = &tab;
    EXPECT_TRUE(separator.IsUnlocked());
    EXPECT_FALSE(separator.IsPerformed());
    product.Active.SetValue(true);
    EXPECT_TRUE(separator.IsPerformed());
}

TEST_F(ShopWindowTest, TheWindowFallsBackToAnUnlockedTabAndWithNoneToTheDefault) {
    auto& open = MakeNode("open");
    // Requires level 3 of a node that stays at 0, so a card tied to it is locked for the whole
    // test.
    auto& locked = MakeNode("locked", &open, 3);
    auto& shown = MakeCard<LootForLootCardModel>("shown");
    shown._node = &open;
    auto& hidden = MakeCard<LootForLootCardModel>("hidden");
    hidden._node = &locked;
    auto& first = MakeTab("first", {&hidden});
    auto& second = MakeTab("second", {&shown});
    // The default tab is the locked one, so picking the second tab below proves the fallback and
    // not the default.
    auto& window = MakeWindow({&first, &second}, &first);
    Step();
    EXPECT_FALSE(window.IsTabUnlocked(&first));
    EXPECT_TRUE(window.IsTabUnlocked(&second));
    window.SetDefaultTab();
    EXPECT_EQ(window.CurrentTab.Value().Get(), &second);
    EXPECT_TRUE(second.IsFocused.Value());
    EXPECT_FALSE(first.IsFocused.Value());
    // Fatal if the count is wrong. Only the card of the chosen tab is instantiated, and the hidden
    // one gets no copy.
    ASSERT_EQ(window.InstantiatedContent().size(), 1u);

    // Changing the template is enough, because the window asks the templates again each time it
    // looks for a tab.
    shown._node = &locked;  // nothing unlocked any more
    window.SetDefaultTab();
    // The default is itself locked here, but it is still used so that the window always has a
    // current tab.
    EXPECT_EQ(window.CurrentTab.Value().Get(), &first);
}

TEST_F(ShopWindowTest, RemovedLocalContentLeavesTheWindowAndItsCards) {
    auto& open = MakeNode("open");
    auto& common = MakeCard<LootForLootCardModel>("common");
    common._node = &open;
    auto& tab = MakeTab("tab", {&common});
    auto& window = MakeWindow({&tab}, &tab);
    Step();
    auto& local = MakeCard<LootForLootCardModel>("local");
    local._node = &open;
    // A named vector, because ShopContentData is given its address and not the cards themselves.
    const std::vector<engine::Ref<ShopCardModel>> cards{&local};
    window.AddLocalContentData({ShopContentData(&tab, &cards)});
    // One entry is the tab's own list and the other the local one, each holding a single card,
    // which gives two entries and two instantiated cards.
    EXPECT_EQ(window.AllContentData().size(), 2u);
    EXPECT_EQ(window.InstantiatedContent().size(), 2u);
    window.RemoveLocalContentData();
    // Removal has to drop both the data entry and the copy made from it; the tab's own card stays.
    EXPECT_EQ(window.AllContentData().size(), 1u);
    EXPECT_EQ(window.InstantiatedContent().size(), 1u);
    window.UpdateContent();  // a later rebuild brings back no stale card
    EXPECT_EQ(window.InstantiatedContent().size(), 1u);
}

TEST_F(ShopWindowTest, TimerTextsDropWholeDays) {
    // Hours wrap at 24. 125 seconds are 2 minutes and 5 seconds, 86399 is the last second before a
    // full day, and 90000 is one day plus 3600 seconds, of which only the hour remains.
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{125, "00:02:05"}, {86399, "23:59:59"}, {90000, "01:00:00"}};
    // One string is reused for all cases, so FormatTimer has to replace the old text and not
    // append to it.
    std::string text;
    for (const auto& c : cases) {
        Modules::RechargeableActions::FakeTimerOfferButtonViewModel::FormatTimer(text, c.seconds);
        EXPECT_EQ(text, c.text) << c.seconds;
    }
}

TEST_F(ShopWindowTest, AStoredOfferListOfTheWrongShapeReadsAsEmptyWithOneWarning) {
    // Each text breaks at a different depth: no JSON at all, a list where an object is expected, a
    // number in place of the list, and a number inside the list.
    const char* bad[] = {"not json", "[1, 2]", "{\"OfferGuids\": 3}", "{\"OfferGuids\": [1]}"};
    for (const char* text : bad) {
        engine().preferences().SetString(StoreOfferButtonsModel::OfferButtonsPath, text);
        // Clearing the log makes the count of one warning apply to this text alone.
        log.Clear();
        engine::GameObject& go = Create("buttons");
        auto& buttons = go.AddComponent<StoreOfferButtonsModel>();
        EXPECT_TRUE(buttons.ButtonsData.Value().OfferGuids.empty()) << text;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << text;
        // The bad text is replaced in the preferences by a valid empty list, so it does not stay
        // there for the next load.
        EXPECT_EQ(engine().preferences().GetString(StoreOfferButtonsModel::OfferButtonsPath), "{\"OfferGuids\":[]}") << text;
        engine().DestroyImmediate(&go);
    }
}

TEST_F(ShopWindowTest, LocalizedTextsTakeNamedVariables) {
    engine::LocalizedString text{"Interface", "none"};
    text.SetVariable("amount", "1.2K");
    text.SetVariable("icon", "<sprite name=coin>");
    // Setting a name again replaces its value, so both places that use the amount read 120 and not
    // 1.2K.
    text.SetVariable("amount", "120");
    EXPECT_EQ(text.Substitute("Take {amount} {icon}, {amount}!"), "Take 120 <sprite name=coin>, 120!");
    // The copy carries the variables along. A name that was never set stays in the text with its
    // braces, which makes it visible on screen instead of vanishing.
    engine::LocalizedString copy = text;
    EXPECT_EQ(copy.Substitute("{icon}{missing}"), "<sprite name=coin>{missing}");
}

}  // namespace
