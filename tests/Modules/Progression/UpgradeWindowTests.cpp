/*
 * Runs the upgrade window end to end, from tab data through the layout's groups and cards to the
 * wallet, the node and the adverts, and then the feedback played after a purchase. The fixture
 * builds inactive templates and an inactive window, so a test first adds nodes, tabs and funds,
 * then calls Open and reads the cards the layout has made. Purchases go in through a card's button
 * commands and come out as changes to the node level and the balance. Some effects are immediate
 * and others need a frame, which is why many checks follow a Step. FeedbackTest adds a camera, a
 * shop window and a joystick to the same setup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/InAppPurchases/UiShopWindow.h"
#include "Modules/Joystick/JoystickDefinition.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Progression/BindProgressionWindowFeedback.h"
#include "Modules/Progression/DataProgressionTab.h"
#include "Modules/Progression/EconomyFixture.h"
#include "Modules/Progression/VMProgressionCard.h"
#include "Modules/Progression/VMProgressionGroup.h"
#include "Modules/Progression/VMProgressionLayout.h"
#include "Modules/Progression/VMProgressionTab.h"
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "Modules/ViewpointSystem/Viewpoint.h"
#include "engine/Rendering/Camera.h"
#include "Modules/Window/ModelWindow.h"
#include "engine/Listener.h"

using namespace Modules::Progression;
using Modules::Looting::LootTransactionReason;

namespace {

// Keeps the callback of each Show; Pay() runs the last one.
class HeldAdverts : public Modules::Ads::Rewarded::ServiceRewarded {
public:
    void Show(RewardCallback callback, const std::string& placementId) override {
        held = std::move(callback);
        placements.push_back(placementId);
    }
    // The callback is moved out before it runs, so a second Pay finds an empty one and does
    // nothing. IsAlive also covers a callback whose target has gone in the meantime.
    void Pay() {
        RewardCallback callback = std::exchange(held, RewardCallback());
        if (callback.IsAlive()) callback(kImpression);
    }
    RewardCallback held;
    std::vector<std::string> placements;
};

// Holds a complete upgrade window with no tabs and an empty wallet; each test supplies its own
// content before opening it.
class UpgradeWindowTest : public EconomyTest {
protected:
    UpgradeWindowTest() : coins(MakeCurrency("soft")) {
        inventory = &Create("inventory").AddComponent<Modules::Looting::ServiceInventory>();
        adverts = &Create("adverts").AddComponent<HeldAdverts>();

        // The three templates are kept inactive so that they serve as sources for the layout and
        // do not act as live cards themselves.
        engine::GameObject& cardGo = Create("card template");
        cardGo.SetActive(false);
        cardTemplate = &cardGo.AddComponent<VMProgressionCard>();
        engine::GameObject& groupGo = Create("group template");
        groupGo.SetActive(false);
        groupTemplate = &groupGo.AddComponent<VMProgressionGroup>();
        groupTemplate->cardPrefab = cardTemplate;
        engine::GameObject& tabGo = Create("tab template");
        tabGo.SetActive(false);
        tabTemplate = &tabGo.AddComponent<VMProgressionTab>();

        windowGo = &Create("window");
        // Left inactive until Open, so the layout first wakes up when the test has filled in its
        // tabs.
        windowGo->SetActive(false);
        window = &windowGo->AddComponent<Modules::Window::ModelWindow>();
        engine::GameObject& listGo = Create("list");
        listGo.transform().SetParent(&windowGo->transform(), false);
        layout = &listGo.AddComponent<VMProgressionLayout>();
        layout->groupPrefab = groupTemplate;
        layout->tabPrefab = tabTemplate;
        listParent = &Create("groups");
        listParent->transform().SetParent(&listGo.transform(), false);
        layout->listParent = listParent;
    }
    // The tab data is freed here while the base fixture, which is torn down afterwards, still has
    // the engine and the layout.
    ~UpgradeWindowTest() override { tabs.clear(); }

    // Turns each price into one upgrade step with a single coin line, indexed by the node's
    // current level: {30, 60} means 30 to go from 0 to 1 and 60 from 1 to 2. The rewarded flags
    // are indexed the same way, and an empty list offers no advert at any level.
    DataProgressionCard Card(ProgressionNode& node, std::vector<int> prices, std::vector<char> rewarded = {}) {
        DataProgressionCard card;
        card.node = &node;
        card.allowRewarded = std::move(rewarded);
        for (int price : prices) {
            NodeLevelInfo step;
            step.price.resize(1);
            step.price[0].currency = &coins;
            step.price[0].amount.fallbackValue = price;
            card.upgrades.push_back(step);
        }
        return card;
    }
    // The layout is given the address of the tab, so each tab lives in its own allocation: growing
    // the vector moves the pointers but not the tabs.
    DataProgressionTab& Tab(std::vector<DataProgressionCardGroup> groups) {
        auto tab = std::make_unique<DataProgressionTab>();
        tab->groups = std::move(groups);
        tabs.push_back(std::move(tab));
        layout->tabs.emplace_back(tabs.back().get());
        return *tabs.back();
    }
    // Activates first, lets one frame pass for the new components, and then makes the window
    // visible. Tabs must be in place before this call.
    void Open() {
        windowGo->SetActive(true);
        Step();
        window->Visible.SetValue(true);
    }
    // The cards of the list now shown, in order.
    std::vector<VMProgressionCard*> ShownCards() {
        // Walks the groups in layout order and skips children that carry no card. The pointers
        // describe the list as it is now; ask again after a purchase or a Refresh, which can
        // rebuild it.
        std::vector<VMProgressionCard*> out;
        for (const engine::Ref<engine::GameObject>& group : layout->Cards)
            for (engine::Transform* child : group->transform().children())
                if (auto* card = child->gameObject().GetComponent<VMProgressionCard>()) out.push_back(card);
        return out;
    }
    void Fund(int amount) { inventory->Receive(coins, amount, LootTransactionReason::Other); }

    Modules::Looting::LootableDefinition& coins;
    Modules::Looting::ServiceInventory* inventory = nullptr;
    HeldAdverts* adverts = nullptr;
    VMProgressionCard* cardTemplate = nullptr;
    VMProgressionGroup* groupTemplate = nullptr;
    VMProgressionTab* tabTemplate = nullptr;
    engine::GameObject* windowGo = nullptr;
    engine::GameObject* listParent = nullptr;
    Modules::Window::ModelWindow* window = nullptr;
    VMProgressionLayout* layout = nullptr;
    std::vector<std::unique_ptr<DataProgressionTab>> tabs;
};

// Prices are 10, 20, 30 and so on, so a node at level 3 of 5 shows the fourth price, 40, and a bar
// of 3 / 5 = 0.6.
TEST_F(UpgradeWindowTest, ACardShowsItsLevelPriceAndButtons) {
    struct Case {
        int level;
        int steps;
        std::vector<char> rewarded;
        std::string levelLabel;
        float bar;
        std::string cost;
        bool rw;
    };
    // The last two rows have no next step: the cost reads MAX and the advert button is hidden
    // although the flag is set. With 0 steps the bar must be 0, since 0 / 0 has no usable value.
    const std::vector<Case> cases = {
        {3, 5, {0, 0, 0, 1, 0}, "3 / 5", 0.6f, "40<sprite name=soft>", true},
        {3, 5, {0, 1}, "3 / 5", 0.6f, "40<sprite name=soft>", true},  // the last flag serves beyond
        {3, 5, {}, "3 / 5", 0.6f, "40<sprite name=soft>", false},
        {5, 5, {1}, "5 / 5", 1.0f, "MAX", false},
        {0, 0, {1}, "0 / 0", 0.0f, "MAX", false},
    };
    int i = 0;
    for (const Case& c : cases) {
        // The counter goes up here, so the index printed by a failing check starts at 1 for the
        // first row.
        ProgressionNode& node = MakeNode("node" + std::to_string(i++));
        node.SetProgress(c.level, false);
        std::vector<int> prices;
        for (int s = 0; s < c.steps; ++s) prices.push_back(10 * (s + 1));
        engine::GameObject& go = Create("card");
        auto& card = go.AddComponent<VMProgressionCard>();
        // The money adds up over the rows and covers the 40 in each, so affordability does not
        // influence the buttons.
        Fund(100);
        card.Init(Card(node, prices, c.rewarded));
        EXPECT_EQ(card.LevelLabel.Value(), c.levelLabel) << i;
        EXPECT_FLOAT_EQ(card.LevelBar.Value(), c.bar) << i;
        EXPECT_EQ(card.CostLabel.Value(), c.cost) << i;
        EXPECT_EQ(card.RwVisible.Value(), c.rw) << i;
        EXPECT_EQ(card.BuyVisible.Value(), c.cost != "MAX") << i;
    }
}

TEST_F(UpgradeWindowTest, TheBadgeCountsAffordableCardsOfEveryTabAndEachTabFlagsItsOwn) {
    ProgressionNode& a = MakeNode("a");
    ProgressionNode& b = MakeNode("b");
    ProgressionNode& c = MakeNode("c");
    DataProgressionCardGroup kitchen;
    kitchen.cards = {Card(a, {10}), Card(b, {50})};
    DataProgressionCardGroup player;
    player.cards = {Card(c, {20})};
    Tab({kitchen});
    Tab({player});
    Open();
    Step();
    EXPECT_EQ(window->NotificationAmount.Value(), 0);
    // With 25 coins the cards at 10 and 20 count and the one at 50 does not. Each card is measured
    // against the whole balance, as 10 + 20 would already exceed it.
    Fund(25);
    Step();
    EXPECT_EQ(window->NotificationAmount.Value(), 2);
    // The first tab is the one on display, yet the count of 2 includes the card priced 20 in the
    // second tab.
    ASSERT_EQ(layout->Content.Value().Get(), tabs[0].get());
    Fund(25);
    Step();
    EXPECT_EQ(window->NotificationAmount.Value(), 3);
    // Leaves 50 - 45 = 5 coins, below the cheapest price, so the badge has to fall back to 0 and
    // not just grow.
    Modules::Looting::LootEntry pay{&coins, 45};
    ASSERT_TRUE(inventory->TryPay(std::span(&pay, 1)));
    Step();
    EXPECT_EQ(window->NotificationAmount.Value(), 0);
}

TEST_F(UpgradeWindowTest, LockedCardsAndGroupsAreNotShown) {
    ProgressionNode& open = MakeNode("open");
    ProgressionNode& gate = MakeNode("gate");
    ProgressionNode& lockedA = MakeNode("lockedA", &gate, 3);
    ProgressionNode& lockedB = MakeNode("lockedB", &gate, 3);
    DataProgressionCardGroup mixed;
    // The locked card comes first here, so the check further down also shows that the open card is
    // found behind a skipped one.
    mixed.cards = {Card(lockedA, {10}), Card(open, {10})};
    DataProgressionCardGroup closed;
    closed.cards = {Card(lockedB, {10})};
    Tab({mixed, closed});
    Open();
    // The second group has nothing but a locked card and is left out as a whole, not shown empty.
    ASSERT_EQ(layout->Cards.size(), 1u);
    const auto cards = ShownCards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->_node.Get(), &open);
}

TEST_F(UpgradeWindowTest, ABuyPaysAndRaisesTheNodeButIsRefusedWhenTheBalanceFell) {
    ProgressionNode& node = MakeNode("grill");
    node.analyticsName = "Grill";
    DataProgressionCardGroup group;
    group.cards = {Card(node, {30, 60})};
    Tab({group});
    Fund(40);
    Open();
    VMProgressionCard* card = ShownCards().at(0);
    EXPECT_TRUE(card->BuyVisible.Value());
    // Spends behind the card's back: it was shown with 40 coins, and 20 remain against a price of
    // 30. The press therefore has to check the balance again and not rely on the button being
    // visible.
    Modules::Looting::LootEntry pay{&coins, 20};
    ASSERT_TRUE(inventory->TryPay(std::span(&pay, 1)));
    card->BtnBuy.Emit();
    Step(12);
    EXPECT_EQ(node.Progress.Value(), 0);
    EXPECT_EQ(inventory->GetAmount(coins), 20);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "costs 30"));

    // Back to 40 coins, so the same card can now buy and leaves 40 - 30 = 10.
    Fund(20);
    int bought = 0;
    card->CommandBuy.AddListener(engine::Listener<void()>::Fn([&] { ++bought; }));
    card->BtnBuy.Emit();
    // Level and balance are already changed when Emit returns; the CommandBuy listener is checked
    // after some frames have passed.
    EXPECT_EQ(node.Progress.Value(), 1);
    EXPECT_EQ(inventory->GetAmount(coins), 10);
    Step(12);
    EXPECT_EQ(bought, 1);
    // Fetches the cards anew instead of using the earlier pointer, as the list may have been
    // rebuilt after the purchase.
    EXPECT_EQ(ShownCards().back()->LevelLabel.Value(), "1 / 2");
}

TEST_F(UpgradeWindowTest, ARewardedBuyAtLevelTwoUsesItsPlacementAndRaisesTheNodeOnce) {
    ProgressionNode& node = MakeNode("speed");
    node.analyticsName = "WalkSpeed";
    node.SetProgress(2, false);
    DataProgressionCardGroup group;
    // One flag for four steps: at level 2 the last flag still applies and the advert is offered.
    // The wallet is empty in this test, so the price of 30 plays no part.
    group.cards = {Card(node, {10, 20, 30, 40}, {1})};
    Tab({group});
    Open();
    VMProgressionCard* card = ShownCards().at(0);
    ASSERT_TRUE(card->RwVisible.Value());
    card->BtnRewarded.Emit();
    // The placement joins the node's analyticsName with the level it has before the upgrade, here
    // 2.
    ASSERT_EQ(adverts->placements, (std::vector<std::string>{"Upgrade_WalkSpeed_2"}));
    layout->Refresh();  // the list is rebuilt while the advert plays
    Step(2);
    // The reward must still reach the node although the card that asked for the advert may have
    // been replaced by the Refresh.
    adverts->Pay();
    EXPECT_EQ(node.Progress.Value(), 3);
    EXPECT_TRUE(provider->nodeEvents.back().Rewarded());
    // The first Pay emptied the held callback, so this one must leave the level at 3.
    adverts->Pay();
    EXPECT_EQ(node.Progress.Value(), 3);
}

TEST_F(UpgradeWindowTest, ALayoutWithoutTabsOpensEmpty) {
    Open();
    Step();
    EXPECT_TRUE(layout->Cards.empty());
    EXPECT_EQ(layout->Content.Value().Get(), nullptr);
    EXPECT_EQ(window->NotificationAmount.Value(), 0);
}

// Places a feedback binding on a station object and opens both windows, so that a test needs only
// to emit Bought and watch the result.
class FeedbackTest : public UpgradeWindowTest {
protected:
    FeedbackTest() {
        auto& cameraGo = Create("camera");
        cameraGo.AddComponent<engine::Camera>();
        cameraGo.AddComponent<Modules::ViewpointSystem::ServiceViewpointHandler>();
        auto& shopGo = Create("shop");
        shop = &shopGo.AddComponent<Modules::InAppPurchases::UiShopWindow>();
        joystick = std::make_unique<Modules::Joystick::JoystickDefinition>();
        // Counts the commands that get past the joystick; a hold shows up as a press that leaves
        // the counter unchanged.
        joystick->Register(Modules::Joystick::JoystickDefinition::JoystickListener::Fn(
            [this](const Modules::Joystick::CommandJoystick&) { ++playerCommands; }));
        // Publishes the trigger and the feedback command under the names the binding looks up. The
        // type is local to the constructor, so the fixture keeps it as an AViewModel and fetches
        // both commands by name.
        struct Source : Core::MVVM::AViewModel {
            Core::MVVM::ObservableCommand<> Bought;
            Core::MVVM::ObservableCommand<> Show;
            void Properties(Core::MVVM::PropertyVisitor& v) override {
                v.Property("Bought", Bought);
                v.Property("Show", Show);
            }
        };
        feedbackGo = &Create("station");
        // Inactive while the property names, view model and joystick are assigned, so the binding
        // wakes up with its references complete.
        feedbackGo->SetActive(false);
        source = &feedbackGo->AddComponent<Source>();
        feedbackGo->AddComponent<Modules::ViewpointSystem::Viewpoint>();
        binding = &feedbackGo->AddComponent<BindProgressionWindowFeedback>();
        binding->property = "Bought";
        binding->feedback.viewModel = source;
        binding->feedback.property = "Show";
        binding->joystick = joystick.get();
        feedbackGo->SetActive(true);
        Open();
        shop->Visible.SetValue(true);
    }
    Core::MVVM::AViewModel* source = nullptr;
    Core::MVVM::ObservableCommand<>& Bought() { return *Core::MVVM::ViewModelUtil::GetCommand<>(source, "Bought"); }
    Core::MVVM::ObservableCommand<>& Shown() { return *Core::MVVM::ViewModelUtil::GetCommand<>(source, "Show"); }
    Modules::InAppPurchases::UiShopWindow* shop = nullptr;
    std::unique_ptr<Modules::Joystick::JoystickDefinition> joystick;
    engine::GameObject* feedbackGo = nullptr;
    BindProgressionWindowFeedback* binding = nullptr;
    int playerCommands = 0;
};

// Measured from the purchase: nothing at 0.95 s, the feedback command once by 1.05 s, still
// holding at 1.95 s, released by 2.05 s. The checks sit just before and after the one and two
// second marks to leave room for frame rounding.
TEST_F(FeedbackTest, TheFeedbackClosesTheWindowsAndHoldsTheJoystickForTwoSeconds) {
    int shown = 0;
    Shown().AddListener(engine::Listener<void()>::Fn([&] { ++shown; }));
    Bought().Emit();
    EXPECT_FALSE(window->Visible.Value());
    EXPECT_FALSE(shop->Visible.Value());
    EXPECT_TRUE(binding->View()->IsFocused());
    // Drops whatever was counted so far, so the next press alone decides the check.
    playerCommands = 0;
    joystick->PointerDown();
    EXPECT_EQ(playerCommands, 0);
    StepSeconds(0.95);
    EXPECT_EQ(shown, 0);
    StepSeconds(0.1);
    EXPECT_EQ(shown, 1);
    StepSeconds(0.9);
    EXPECT_TRUE(binding->IsHolding());
    StepSeconds(0.1);
    EXPECT_FALSE(binding->IsHolding());
    EXPECT_FALSE(binding->View()->IsFocused());
    joystick->PointerDown();
    EXPECT_GE(playerCommands, 1);
}

// The first run starts at 0 s and the second at 1.5 s. At 2.5 s the first is over but the second
// still holds; by 3.7 s, past 1.5 + 2, the joystick must be free.
TEST_F(FeedbackTest, OverlappingRunsAndADestroyMidWaitLetTheJoystickGo) {
    Bought().Emit();
    StepSeconds(1.5);
    Bought().Emit();  // a second purchase while the first still holds
    StepSeconds(1.0);
    EXPECT_TRUE(binding->IsHolding());
    StepSeconds(1.2);
    EXPECT_FALSE(binding->IsHolding());
    playerCommands = 0;
    joystick->PointerDown();
    EXPECT_EQ(playerCommands, 1);

    Bought().Emit();
    StepSeconds(0.5);
    playerCommands = 0;
    // Half a second into the run, before its feedback command. The source goes with the object, so
    // Bought() and Shown() must not be used after this line.
    engine().DestroyImmediate(feedbackGo);
    joystick->PointerDown();
    EXPECT_EQ(playerCommands, 1);  // the press reaches the player again
    // Runs past the times at which the cut run would have fired, so a leftover callback would act
    // within the test.
    StepSeconds(3);
}

}  // namespace
