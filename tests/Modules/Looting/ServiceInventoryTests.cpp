/*
 * Tests the wallet service and the label that displays one of its balances. Receiving money
 * changes the stored balance first, then raises a matching counter node, then sends an analytics
 * event; paying sends one event per price line. The fixture's provider records these events along
 * with their order. The label tests reuse the same wallet and step frames while the displayed
 * number catches up with the real one.
 */
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Modules/Looting/LootCounter.h"
#include "Modules/Looting/ModelBalanceLabel.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Progression/EconomyFixture.h"
#include "engine/Listener.h"
#include "engine/UI/Image.h"

using namespace Modules::Looting;
using Modules::Progression::ProgressionNode;

namespace {

class ServiceInventoryTest : public EconomyTest {
protected:
    ServiceInventoryTest() : coins(MakeCurrency("coin")), gems(MakeCurrency("gem")) {
        // The tests call the service through this pointer. It belongs to its game object, so it
        // must not be used once that object has been destroyed.
        inventory = &Create("inventory").AddComponent<ServiceInventory>();
    }
    LootableDefinition& coins;
    LootableDefinition& gems;
    ServiceInventory* inventory = nullptr;
};

TEST_F(ServiceInventoryTest, RegistersWhileItLives) {
    EXPECT_EQ(ServiceInventory::Container.Resolve().Get(), inventory);
    engine().DestroyImmediate(&inventory->gameObject());
    // With `true` a missing service gives an empty result; without it, the same lookup throws.
    EXPECT_EQ(ServiceInventory::Container.Resolve(true).Get(), nullptr);
    EXPECT_THROW(ServiceInventory::Container.Resolve(), std::runtime_error);
}

TEST_F(ServiceInventoryTest, WalletIsStoredUnderTheInventoryKey) {
    EXPECT_EQ(inventory->Account().id(), "__inventory_");
    inventory->Receive(coins, 25, LootTransactionReason::Other);
    EXPECT_EQ(prefs().GetInt("__inventory_coin", -1), 25);
    EXPECT_EQ(inventory->GetAmount(coins), 25);
    // The service passes on the account's own balance object, so a listener added through either
    // one watches the same value.
    EXPECT_EQ(&inventory->GetBalance(coins), &inventory->Account().GetBalance(coins));
}

TEST_F(ServiceInventoryTest, ReceiveReportsEveryReasonWithItsReference) {
    struct Case {
        LootTransactionReason reason;
        std::optional<std::string> reference;
    };
    // Covers reasons with and without a reference. The optional must arrive as given, so an absent
    // reference stays absent and does not turn into an empty string.
    const std::vector<Case> cases = {{LootTransactionReason::Rewarded, "impression-7"},
                                     {LootTransactionReason::Iap, "transactionId"},
                                     {LootTransactionReason::Progression, std::nullopt},
                                     {LootTransactionReason::Other, std::nullopt}};
    int balance = 0;
    for (const Case& c : cases) {
        inventory->Receive(coins, 10, c.reason, c.reference);
        balance += 10;
        // Has to stop the test on failure, because calling `back()` on an empty vector is
        // undefined.
        ASSERT_FALSE(provider->lootEvents.empty());
        const EventLootTransaction& e = provider->lootEvents.back();
        EXPECT_EQ(e.Type, LootTransactionType::Get);
        EXPECT_EQ(e.Definition.Get(), &coins);
        EXPECT_EQ(e.Amount, 10);
        // The event carries the balance after the change: 10, 20, 30 and 40 over the four cases.
        EXPECT_EQ(e.ResultBalance, balance);
        EXPECT_EQ(e.Reason, c.reason);
        EXPECT_EQ(e.ReasonReference, c.reference);
        EXPECT_EQ(e.SourceType, "sourceType");
        EXPECT_EQ(e.SourceId, "sourceId");
    }
    EXPECT_EQ(provider->lootEvents.size(), cases.size());
}

TEST_F(ServiceInventoryTest, BalanceListenersRunBeforeTheEventIsSent) {
    std::vector<size_t> eventsSeen;
    inventory->GetBalance(coins).AddListener(engine::Listener<void(const int32_t&)>::Fn(
        [&](const int32_t&) { eventsSeen.push_back(provider->lootEvents.size()); }));
    inventory->Receive(coins, 5, LootTransactionReason::Other);
    // The first 0 is the call made when the listener is added, the second the change by `Receive`.
    // Had the event been sent first, the second entry would be 1.
    EXPECT_EQ(eventsSeen, (std::vector<size_t>{0, 0}));
}

TEST_F(ServiceInventoryTest, TryPaySendsOneSpendPerLineWithTheFinalBalance) {
    inventory->Receive(coins, 100, LootTransactionReason::Other);
    inventory->Receive(gems, 5, LootTransactionReason::Other);
    // Drops the events of the two receipts, so the indexes below match the price lines.
    provider->lootEvents.clear();

    const std::vector<LootEntry> cost = {{&coins, 30}, {&gems, 5}, {&coins, 10}};
    EXPECT_TRUE(inventory->CanPay(cost));
    EXPECT_TRUE(inventory->TryPay(cost));
    EXPECT_EQ(inventory->GetAmount(coins), 60);
    EXPECT_EQ(inventory->GetAmount(gems), 0);
    ASSERT_EQ(provider->lootEvents.size(), 3u);
    // All lines are paid before the first event goes out. Both coin lines therefore report 100 -
    // 30 - 10 = 60; an event sent after each single line would have reported 70 for the first.
    const int expectedBalance[] = {60, 0, 60};
    for (size_t i = 0; i < 3; ++i) {
        const EventLootTransaction& e = provider->lootEvents[i];
        EXPECT_EQ(e.Type, LootTransactionType::Spend);
        EXPECT_EQ(e.Definition.Get(), cost[i].type.Get());
        EXPECT_EQ(e.Amount, cost[i].amount);
        EXPECT_EQ(e.ResultBalance, expectedBalance[i]);
        EXPECT_EQ(e.Reason, LootTransactionReason::Other);
        EXPECT_EQ(e.ReasonReference, std::nullopt);
        EXPECT_EQ(e.SourceType, "sourceType");
        EXPECT_EQ(e.SourceId, "sourceId");
    }
}

TEST_F(ServiceInventoryTest, RefusedPaymentChangesAndSendsNothing) {
    inventory->Receive(coins, 50, LootTransactionReason::Other);
    provider->lootEvents.clear();
    // Each line fits into 50 alone, but together they need 55. The refusal must come before the
    // first line is taken and before an event is sent.
    const std::vector<LootEntry> cost = {{&coins, 30}, {&coins, 25}};
    EXPECT_FALSE(inventory->CanPay(cost));
    EXPECT_FALSE(inventory->TryPay(cost));
    EXPECT_EQ(inventory->GetAmount(coins), 50);
    EXPECT_TRUE(provider->lootEvents.empty());
}

TEST_F(ServiceInventoryTest, CounterNodeCountsReceivedMoney) {
    // Stored before the node is made, so that the node starts at 4 and the 10 coins bring it to
    // 14.
    prefs().SetInt("node_earned", 4);
    ProgressionNode& earned = MakeNode("earned");
    ProgressionNode& parent = MakeNode("parent");
    // This node waits for its parent and stays at -1 while locked.
    ProgressionNode& locked = MakeNode("locked", &parent, 9);
    // The gem entry comes first to show that counters are matched by currency, not by position.
    // Coins have two entries, and the search ends at the first.
    inventory->counters = {{&gems, &locked}, {&coins, &earned}, {&coins, &locked}};

    inventory->Receive(coins, 10, LootTransactionReason::Other);
    EXPECT_EQ(earned.Progress.Value(), 14);
    ASSERT_EQ(provider->nodeEvents.size(), 1u) << "only the first counter of the currency";
    EXPECT_EQ(provider->nodeEvents[0].Level(), 14);
    // The counter is raised before the loot event is sent, so a listener on the events sees the
    // node change first.
    EXPECT_EQ(provider->order, (std::vector<std::string>{"node:A_earned", "loot"}));
    EXPECT_EQ(provider->lootEvents[0].ResultBalance, 10);

    inventory->Receive(gems, 3, LootTransactionReason::Other);
    EXPECT_EQ(locked.Progress.Value(), -1) << "a locked counter ignores it";
    // A counter that cannot count does not hold up the money: the gems are credited all the same.
    EXPECT_EQ(inventory->GetAmount(gems), 3);
}

TEST_F(ServiceInventoryTest, MissingAnalyticsFailsAfterTheMoneyMoved) {
    RemoveAnalytics();
    try {
        inventory->Receive(coins, 10, LootTransactionReason::Other);
        FAIL() << "expected a failure";
    } catch (const std::runtime_error& e) {
        // The analytics service is looked up when the event is due, which is after the balance has
        // changed. A caller that catches this error must not repeat the receipt, or the money is
        // added twice.
        EXPECT_STREQ(e.what(), "Service ServiceZelAnalytics not registered");
    }
    EXPECT_EQ(inventory->GetAmount(coins), 10);
}

TEST_F(ServiceInventoryTest, ClearEmptiesTheWallet) {
    inventory->Receive(coins, 10, LootTransactionReason::Other);
    inventory->Clear();
    EXPECT_EQ(inventory->GetAmount(coins), 0);
    // The default of -1 tells a stored 0 from a removed key: clearing writes 0 and keeps the
    // entry.
    EXPECT_EQ(prefs().GetInt("__inventory_coin", -1), 0);
}

class ModelBalanceLabelTest : public ServiceInventoryTest {
protected:
    ModelBalanceLabel& MakeLabel(LootableDefinition& currency) {
        auto& go = Create("label");
        // The currency and the icon are assigned before activation, so the label finds both when
        // it starts.
        go.SetActive(false);
        auto& label = go.AddComponent<ModelBalanceLabel>();
        label.definition = &currency;
        label.moneyIcon = &go.AddComponent<engine::Image>();
        go.SetActive(true);
        return label;
    }
};

TEST_F(ModelBalanceLabelTest, CountsUpToTheBalanceAndShowsItCompact) {
    ModelBalanceLabel& label = MakeLabel(coins);
    Step();
    EXPECT_FALSE(label.Visible.Value());
    EXPECT_EQ(label.Label.Value(), "0");

    inventory->Receive(coins, 500, LootTransactionReason::Other);
    // Visibility and the target amount follow the balance at once, without a step. The shown
    // number lags behind and moves with the frames.
    EXPECT_TRUE(label.Visible.Value());
    EXPECT_EQ(label.Amount(), 500);
    float previous = label.VisualAmount();
    int frames = 0;
    // Comparing floats exactly works because the count lands on its target instead of passing it.
    // The frame limit keeps a stuck count from hanging the test.
    while (label.VisualAmount() != 500.0f && frames < 1000) {
        Step();
        ++frames;
        // The last step may be shorter than one unit, since it stops at 500.
        EXPECT_GE(label.VisualAmount(), std::min(previous + 1.0f, 500.0f)) << "at least one unit per frame";
        previous = label.VisualAmount();
    }
    EXPECT_GT(frames, 1) << "it counts over several frames";
    EXPECT_EQ(label.Label.Value(), "500");

    inventory->Receive(coins, 24500, LootTransactionReason::Other);
    // 24500 units within 2000 frames need more than 12 per frame on average, so the pace must grow
    // with the distance and cannot stay at the minimum of one.
    for (int i = 0; i < 2000 && label.VisualAmount() != 25000.0f; ++i) Step();
    EXPECT_EQ(label.Label.Value(), "25k");

    inventory->Clear();
    // Hiding does not wait for the number to count down: no frame is stepped between the clear and
    // this check.
    EXPECT_FALSE(label.Visible.Value());
}

TEST_F(ModelBalanceLabelTest, BelongsToTheLabelSetWhileItLives) {
    ModelBalanceLabel& label = MakeLabel(gems);
    Step();
    EXPECT_TRUE(ModelBalanceLabel::BalanceLabels().Contains(&label));
    engine().DestroyImmediate(&label.gameObject());
    EXPECT_EQ(ModelBalanceLabel::BalanceLabels().Count(), 0);
    // Destroying the label must also take its listener off the balance. The balance lives on in
    // the account, and a listener left behind would be called for a label that is gone.
    EXPECT_EQ(inventory->GetBalance(gems).ListenerCount(), 1u) << "only the stored-value writer is left";
}

}  // namespace
