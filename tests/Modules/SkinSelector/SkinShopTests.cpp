/*
 * Exercises the skin shop from the click on a card to the worn skin, and from the shop's data to
 * its tabs, badge and quest hints. Cards are bound to a skin and react to emitted button events; a
 * successful purchase marks the skin's node as owned and puts the skin on. The selector sits below
 * a window, reports its badge there and follows its visibility. Skins, slot and shop data belong
 * to the fixture, while the components only point to them.
 */
#include <memory>
#include <string>
#include <vector>

#include "Modules/QuestQueue/MetaFixture.h"
#include "Modules/SkinSelector/DataSkinSelector.h"
#include "Modules/SkinSelector/ModelSkinCard.h"
#include "Modules/SkinSelector/ModelSkinSelector.h"
#include "Modules/SkinSelector/ModelSkinTab.h"
#include "Modules/SkinSelector/QuestSkinEquip.h"
#include "Modules/SkinSelector/SkinDefinition.h"
#include "Modules/SkinSelector/SkinItemSetting.h"
#include "Modules/Window/ModelWindow.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"

namespace {

class SkinShopTest : public MetaTest {
protected:
    // The slot is enabled before any skin exists, so each skin made later finds it ready.
    SkinShopTest() {
        slot = std::make_unique<SkinItemSetting>();
        slot->SetId("outfit");
        slot->guid = "outfit";
        slot->Enable();
    }
    ~SkinShopTest() override {
        // Released from the outside in: the data points to the skins and the skins point to the
        // slot.
        data.reset();
        skins.clear();
        slot.reset();
    }
    // A parent node makes the skin locked until that parent is bought. The hard price is far
    // beyond what the tests earn, so in practice only the soft price can be paid.
    SkinDefinition& MakeSkin(const std::string& guid, int soft, Modules::Progression::ProgressionNode* parent = nullptr) {
        auto skin = std::make_unique<SkinDefinition>();
        skin->guid = guid;
        skin->bonus = 1;
        skin->setting = slot.get();
        skin->purchaseNode = &MakeNode("skin_" + guid, parent);
        skin->priceSoft.price.emplace_back(&coins, soft);
        skin->priceHard.price.emplace_back(&coins, 1000000);
        skin->Enable();
        skins.push_back(std::move(skin));
        return *skins.back();
    }
    // Each call builds a new card, so a skin can be shown by several cards at once and the state
    // must live in the skin, not the card.
    ModelSkinCard& Card(SkinDefinition& skin) {
        auto& card = Create("card").AddComponent<ModelSkinCard>();
        card.Init(skin);
        return card;
    }

    std::unique_ptr<SkinItemSetting> slot;
    std::vector<std::unique_ptr<SkinDefinition>> skins;
    std::unique_ptr<DataSkinSelector> data;
};

TEST_F(SkinShopTest, TheThirdAdvertBuysAndWearsAndTheCountStaysStored) {
    SkinDefinition& jacket = MakeSkin("jacket", 100);
    EXPECT_EQ(prefs().GetInt("AdsWatched_jacket", -1), 0);
    Adverts();
    ModelSkinCard& card = Card(jacket);
    EXPECT_EQ(card.LabelCostAds.Value(), "0/3<sprite name=\"ads\">");
    for (int i = 1; i <= 3; ++i) {
        // The click only requests the advert, and the reward arrives with the payment below. That
        // is why the skin is still not owned on the third round until the payment has been made.
        card.BtnPurchaseAds.Emit();
        EXPECT_EQ(jacket.IsPurchased.Value(), false) << "not yet paid";
        // The card disappears between the click and the reward. The third advert must still be
        // counted and the purchase completed, so neither may depend on the card being alive.
        if (i == 3) engine().DestroyImmediate(&card.gameObject());
        Adverts().Pay();
    }
    EXPECT_EQ(prefs().GetInt("AdsWatched_jacket"), 3) << "counted after the card was gone";
    EXPECT_TRUE(jacket.IsPurchased.Value());
    EXPECT_TRUE(jacket.IsSelected.Value());
    ASSERT_FALSE(provider->nodeEvents.empty());
    EXPECT_TRUE(provider->nodeEvents.back().Rewarded());
    // Owned now: further adverts are refused.
    ModelSkinCard& again = Card(jacket);
    again.BtnPurchaseAds.Emit();
    // The click on the owned skin added no fourth advert request to the three made in the loop.
    EXPECT_EQ(Adverts().placements.size(), 3u);
}

TEST_F(SkinShopTest, SoftPurchaseSwapsTheWornSkinAndRefusalsKeepTheBalance) {
    SkinDefinition& apron = MakeSkin("apron", 150);
    SkinDefinition& jacket = MakeSkin("jacket", 100);
    // The balance goes 120, then 20 after the jacket, 220 after the next income and 70 after the
    // apron. The apron's price of 150 is out of reach at first, and the refusal must leave the 120
    // untouched.
    Earn(120);
    Card(apron).BtnPurchaseSoft.Emit();
    EXPECT_EQ(wallet->GetAmount(coins), 120) << "cannot pay: nothing happens";
    EXPECT_FALSE(apron.IsPurchased.Value());
    Card(jacket).BtnPurchaseSoft.Emit();
    EXPECT_TRUE(jacket.IsSelected.Value());
    Earn(200);
    Card(apron).BtnPurchaseSoft.Emit();
    EXPECT_TRUE(apron.IsSelected.Value());
    // Buying also puts the skin on, and since both share one slot, the jacket comes off without a
    // call of its own.
    EXPECT_FALSE(jacket.IsSelected.Value());
    EXPECT_EQ(wallet->GetAmount(coins), 70);
    Card(apron).BtnPurchaseSoft.Emit();
    EXPECT_EQ(wallet->GetAmount(coins), 70) << "owned: a second purchase is refused";

    jacket.allowSoft = false;
    // Unowned skins cannot be worn.
    SkinDefinition& hat = MakeSkin("hat", 10);
    hat.Select();
    EXPECT_TRUE(apron.IsSelected.Value());
    apron.Remove();
    EXPECT_FLOAT_EQ(slot->Multiplier(), 1.0f);
    EXPECT_FLOAT_EQ(slot->Addition(), 0.0f);
}

TEST_F(SkinShopTest, BadgeSkipsLockedAndOwnedAndReopeningShowsTheFirstTabAtTheStart) {
    auto& lockParent = MakeNode("lock_parent");
    // Its parent is never bought, so this skin stays locked and must not count towards the badge.
    SkinDefinition& locked = MakeSkin("locked", 10, &lockParent);
    SkinDefinition& owned = MakeSkin("owned", 10);
    owned.purchaseNode->Upgrade(false);
    SkinDefinition& open = MakeSkin("open", 10);
    SkinDefinition& shoes = MakeSkin("shoes", 10);
    Earn(1000);
    data = std::make_unique<DataSkinSelector>();
    // Of the three skins here only `open` counts, as the others are locked or owned. Together with
    // the shoes in the second tab this makes the window's badge 2.
    data->tabs.push_back({"Outfits", {}, {&locked, &owned, &open}});
    data->tabs.push_back({"Shoes", {}, {&shoes}});

    engine::GameObject& windowGo = Create("SkinWindow");
    auto& window = windowGo.AddComponent<Modules::Window::ModelWindow>();
    engine::GameObject& cardTemplate = Create("CardTemplate");
    cardTemplate.SetActive(false);
    engine::GameObject& tabTemplate = Create("TabTemplate");
    tabTemplate.SetActive(false);
    engine::GameObject& selectorGo = Create("Selector");
    // Kept inactive until the parent, templates and data are set, because the selector is
    // activated with whatever it has at that moment.
    selectorGo.SetActive(false);
    selectorGo.transform().SetParent(&windowGo.transform(), false);
    engine::GameObject& scrollGo = Create("Scroll");
    scrollGo.transform().SetParent(&selectorGo.transform(), false);
    auto& selector = selectorGo.AddComponent<ModelSkinSelector>();
    selector.cardPrefab = &cardTemplate.AddComponent<ModelSkinCard>();
    selector.tabPrefab = &tabTemplate.AddComponent<ModelSkinTab>();
    selector.data = data.get();
    selectorGo.SetActive(true);
    Step();
    EXPECT_EQ(window.NotificationAmount.Value(), 2) << "open and shoes";
    EXPECT_EQ(data->tabs[0].ComputeNotificationAmount(), 1);

    window.Visible.SetValue(true);
    EXPECT_TRUE(selector.TabSelected(0));
    selector.SelectTab(&data->tabs[1]);
    EXPECT_TRUE(selector.TabSelected(1));
    // Both indexes lie outside the two tabs and give false without failing. The log is expected to
    // hold one warning for the two calls, so repeated queries do not flood it.
    EXPECT_FALSE(selector.TabSelected(5));
    EXPECT_FALSE(selector.TabSelected(-1));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "outside the shop's tabs"), 1) << "warned once";
    // The second tab is still selected at this point, so the reopened window shows that the choice
    // is reset rather than remembered.
    window.Visible.SetValue(false);
    window.Visible.SetValue(true);
    EXPECT_TRUE(selector.TabSelected(0)) << "each opening starts on the first tab";

    // The equip step's hints follow the window and its tab, and it completes once worn.
    engine::GameObject& stepGo = Create("WearShoes");
    stepGo.SetActive(false);
    auto& step = stepGo.AddComponent<QuestSkinEquip>();
    step.nodeStep = &MakeNode("quest_wear");
    // Index 1 is the tab that holds the shoes. The window is open on tab 0 when the step starts,
    // so the first hint expected is the one for the tab.
    step.tabIndex = 1;
    step.skin = &shoes;
    stepGo.SetActive(true);
    // Reads the three hints afresh at each call. In every state checked, exactly one of them is
    // on.
    auto hints = [&] { return std::vector<bool>{step.Step1.Value(), step.Step2.Value(), step.Step3.Value()}; };
    Step();
    EXPECT_EQ(hints(), (std::vector<bool>{false, true, false})) << "pick the tab";
    selector.SelectTab(&data->tabs[1]);
    Step();
    EXPECT_EQ(hints(), (std::vector<bool>{false, false, true})) << "act on the card";
    window.Visible.SetValue(false);
    Step();
    EXPECT_EQ(hints(), (std::vector<bool>{true, false, false})) << "open the window";
    // The shoes are bought and worn directly, with the window closed. The step must complete from
    // the worn skin alone, whatever way it was put on.
    shoes.purchaseNode->Upgrade(false);
    shoes.Select();
    Step();
    EXPECT_EQ(step.nodeStep->Progress.Value(), 1);
}

}  // namespace
