/*
 * Exercises the zones a player stands in to upgrade a node, one kind paid with currency and the
 * other with a rewarded advert. Trigger signals are emitted by hand: Enter opens the zone, and
 * each Stay after a frame lets a player who stands still pay or gather time. Currency moves from
 * the wallet into the zone's own stored account, and once the price is covered a short pause runs
 * before the node goes up. The tests interrupt this path at different points, by destroying the
 * zone or raising the node elsewhere, and then compare wallet, account, stored value and level.
 * The player must be inside and signalling for anything to advance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/Looting/LootAccount.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/Progression/ModelUpgradeTrigger.h"
#include "Modules/Progression/ModelUpgradeTriggerRewarded.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "Modules/TriggerSystem/VMTriggerBubble.h"
#include "engine/Application.h"
#include "engine/PublisherSdk.h"

using Modules::Looting::LootableDefinition;
using Modules::Looting::ServiceInventory;
using Modules::Progression::ModelUpgradeTrigger;
using Modules::Progression::ModelUpgradeTriggerRewarded;
using Modules::Progression::NodeLevelInfo;
using Modules::Progression::PriceEntry;
using Modules::Progression::ProgressionNode;
using Modules::TriggerSystem::SignalTrigger;
using Modules::TriggerSystem::TriggerInvoker;
using Modules::TriggerSystem::TriggerState;

namespace {

// Lets a test write a step as a list of price lines; an empty list gives a step that costs
// nothing.
NodeLevelInfo Level(std::vector<PriceEntry> lines) {
    NodeLevelInfo step;
    step.price = std::move(lines);
    return step;
}

// Supplies a wallet and two invokers. Both can send the same signals, but only one object carries
// ModelPlayer, and that is what the tests use to show whose presence counts.
class UpgradeZoneTest : public EconomyTest {
protected:
    UpgradeZoneTest() {
        engine().application().isDevelopmentBuild = false;
        wallet = &Create("inventory").AddComponent<ServiceInventory>();
        auto& p = Create("player");
        p.AddComponent<Modules::Player::ModelPlayer>();
        player = &p.AddComponent<TriggerInvoker>();
        auto& h = Create("helper");
        h.AddComponent<Modules::TriggerSystem::VMTriggerBubble>();
        helper = &h.AddComponent<TriggerInvoker>();
    }

    // Node and steps are assigned while the object is inactive, because the zone reads them when
    // it starts; a zone started without a node logs an exception.
    ModelUpgradeTrigger& MakeZone(ProgressionNode& node, std::vector<NodeLevelInfo> upgrades) {
        auto& go = Create("zone");
        go.SetActive(false);
        auto& zone = go.AddComponent<ModelUpgradeTrigger>();
        zone.node = &node;
        zone.upgrades = std::move(upgrades);
        go.SetActive(true);
        EngineTest::Step();  // subscribes before its first frame
        return zone;
    }

    template <class Zone>
    void Signal(Zone& zone, TriggerState state, TriggerInvoker* who = nullptr) {
        // Leaving out the invoker means the player, so tests name one only when the helper is
        // concerned.
        zone.ChannelTrigger.Emit(SignalTrigger(nullptr, who ? who : player, state));
    }
    // Frames of standing (or walking `stride` per frame) inside, one Stay after each frame.
    template <class Zone>
    void Stand(Zone& zone, int frames, float stride = 0, TriggerInvoker* who = nullptr) {
        TriggerInvoker* invoker = who ? who : player;
        for (int i = 0; i < frames; ++i) {
            EngineTest::Step();
            // The move falls between the frame and its Stay, so the zone sees the new position
            // with that signal. A stride of 0 counts as standing still.
            invoker->transform().SetPosition(invoker->transform().position() + glm::vec3(stride, 0, 0));
            Signal(zone, TriggerState::Stay, invoker);
        }
    }

    // Still frames until `done` holds after a frame (checked before that frame's Stay); the
    // frames taken.
    template <class Zone, class Done>
    int StandUntil(Zone& zone, Done&& done, int maxFrames = 600) {
        // Counts from 1, so a condition met in the very first frame returns 1. The result is -1 if
        // it never holds within maxFrames, which callers comparing frame counts will see as a
        // failure.
        for (int i = 1; i <= maxFrames; ++i) {
            EngineTest::Step();
            if (done()) return i;
            Signal(zone, TriggerState::Stay);
        }
        return -1;
    }

    int32_t Owned(const LootableDefinition& c) { return wallet->GetAmount(c); }
    // The fallback of -1 keeps a key that was never written apart from an account stored as 0.
    int64_t Stored(const std::string& key) { return prefs().GetInt(key, -1); }

    ServiceInventory* wallet = nullptr;
    TriggerInvoker* player = nullptr;
    TriggerInvoker* helper = nullptr;
    engine::PublisherSdk sdk;
};

TEST_F(UpgradeZoneTest, PaysAHundredInGrowingChunksThenBuysAfterThePause) {
    auto& soft = MakeCurrency("soft");
    auto& node = MakeNode("fryer");
    wallet->Receive(soft, 1000, Modules::Looting::LootTransactionReason::Other);
    auto& zone = MakeZone(node, {Level({{&soft, 100}}), Level({{&soft, 200}})});
    EXPECT_TRUE(zone.CanUpgrade.Value());
    EXPECT_EQ(zone.UpgradeLabel.Value(), "100<sprite name=soft>");

    int pays = 0, buys = 0, ticks = 0;
    zone.CommandPay.AddListener(engine::Listener<void()>::Fn([&] { ++pays; }));
    zone.CommandBuy.AddListener(engine::Listener<void()>::Fn([&] { ++buys; }));
    zone.CommandTick.AddListener(engine::Listener<void()>::Fn([&] { ++ticks; }));

    Signal(zone, TriggerState::Enter);
    EXPECT_TRUE(zone.UpgradeVisible.Value());
    // The growth factor depends on the price: (100 + 1) to the power 0.1, roughly 1.59. The first
    // payment still starts from a step of 1.
    EXPECT_FLOAT_EQ(zone.AccelerationMultiplier, static_cast<float>(std::pow(101.0, 0.1)));
    EXPECT_FLOAT_EQ(zone.PayStep, 1.0f);

    // Records how much the wallet drops per frame; frames without a payment are left out.
    std::vector<int32_t> chunks;
    int32_t before = Owned(soft);
    for (int frame = 0; frame < 600 && pays == 0; ++frame) {
        Stand(zone, 1);
        if (Owned(soft) != before) chunks.push_back(before - Owned(soft));
        before = Owned(soft);
    }
    ASSERT_EQ(pays, 1);
    ASSERT_GT(chunks.size(), 3u);
    EXPECT_EQ(chunks.front(), 1);
    // The last chunk is excluded, since it is cut to what remains of the price and may be smaller
    // than the one before it.
    for (size_t i = 1; i + 1 < chunks.size(); ++i) EXPECT_GE(chunks[i], chunks[i - 1]) << "chunk " << i;
    // Equal chunks would satisfy the loop above; this shows that they really grow.
    EXPECT_GT(chunks[chunks.size() - 2], 1);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(Owned(soft), 900);
    EXPECT_TRUE(zone.IsPaying.Value());
    // At this point the 100 has left the wallet but the node is not raised yet. The stored account
    // is what keeps the money if the zone goes away now.
    EXPECT_EQ(Stored("upgrade_fryersoft"), 100) << "the zone keeps the price through the pause";
    EXPECT_FLOAT_EQ(zone.PayStep, 1.0f);

    // 0.8 s at 60 frames per second is 48 frames, with one frame of tolerance for where the pause
    // starts.
    const int frames = StandUntil(zone, [&] { return buys > 0; });
    EXPECT_NEAR(frames, 48, 1) << "0.8 s of game time";
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(node.Progress.Value(), 1);
    EXPECT_FALSE(zone.IsPaying.Value());
    // The purchase empties the account, and the label moves on to the next step's full 200. The
    // wallet is not charged a second time.
    EXPECT_EQ(Stored("upgrade_fryersoft"), 0);
    EXPECT_EQ(zone.UpgradeLabel.Value(), "200<sprite name=soft>");
    EXPECT_FLOAT_EQ(zone.UpgradeProgress.Value(), 0.0f);
    EXPECT_EQ(Owned(soft), 900);
}

// The zone cases: what a few seconds of standing (or walking) do to wallet, zone and node.
TEST_F(UpgradeZoneTest, ZoneCases) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int32_t>> price;
        int32_t softOwned, gemOwned;
        float stride;
        int32_t softLeft, gemLeft, softInZone, gemInZone, level;
        const char* label;
    };
    // Lines are paid in order. With gems missing, the 50 soft go in first and the zone then waits
    // for 5 gems; a currency listed twice is charged for both lines, 30 + 25 = 55, leaving 45 of
    // 100. Walking at 0.02 per frame is already enough to stop any payment.
    const Case cases[] = {
        {"thirty of a hundred", {{"soft", 100}}, 30, 0, 0, 0, 0, 30, 0, 0, "70<sprite name=soft>"},
        {"walking through", {{"soft", 100}}, 1000, 0, 0.02f, 1000, 0, 0, 0, 0, "100<sprite name=soft>"},
        {"gems missing", {{"soft", 50}, {"gem", 5}}, 100, 0, 0, 50, 0, 50, 0, 0, "5<sprite name=gem>"},
        {"two lines", {{"soft", 50}, {"gem", 5}}, 100, 10, 0, 50, 5, 0, 0, 1, ""},
        {"repeated currency", {{"soft", 30}, {"soft", 25}}, 100, 0, 0, 45, 0, 0, 0, 1, ""},
        {"free step", {}, 7, 0, 0, 7, 0, 0, 0, 1, ""},
    };
    auto& soft = MakeCurrency("soft");
    auto& gem = MakeCurrency("gem");
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wallet and node are fresh for each case. The stored account key contains the node's
        // name, so reusing a name would carry one case's payment into the next.
        wallet->Clear();
        wallet->Receive(soft, c.softOwned, Modules::Looting::LootTransactionReason::Other);
        wallet->Receive(gem, c.gemOwned, Modules::Looting::LootTransactionReason::Other);
        auto& node = MakeNode("n" + std::to_string(index++));
        std::vector<PriceEntry> lines;
        for (auto& [currency, amount] : c.price) lines.emplace_back(currency == std::string("soft") ? &soft : &gem, amount);
        // The level after the purchase has a free step, so a bought zone reads "FREE".
        auto& zone = MakeZone(node, {Level(lines), Level({{&soft, 1000000}})});
        Signal(zone, TriggerState::Enter);
        bool inOrder = true;
        for (int frame = 0; frame < 300; ++frame) {
            EngineTest::Step();
            // Stops before another Stay is sent; otherwise coins left in the wallet would start
            // flowing into the following step and upset the expected balances.
            if (node.Progress.Value() > 0) break;
            player->transform().SetPosition(player->transform().position() + glm::vec3(c.stride, 0, 0));
            Signal(zone, TriggerState::Stay);
            // For the case with two currencies: a gem in the account while fewer than 50 soft are
            // there means the second line was started too early.
            if (zone.Account().GetBalance(gem).Value() > 0 && zone.Account().GetBalance(soft).Value() < 50) inOrder = false;
        }
        EXPECT_TRUE(inOrder) << "one line is paid up before the next";
        EXPECT_EQ(Owned(soft), c.softLeft);
        EXPECT_EQ(Owned(gem), c.gemLeft);
        EXPECT_EQ(zone.Account().GetBalance(soft).Value(), c.softInZone);
        EXPECT_EQ(zone.Account().GetBalance(gem).Value(), c.gemInZone);
        EXPECT_EQ(node.Progress.Value(), c.level);
        // Rows that end with a purchase leave the expected label empty, so the label is compared
        // just for the unbought ones.
        if (c.level == 0) {
            EXPECT_EQ(zone.UpgradeLabel.Value(), c.label);
        }
        Signal(zone, TriggerState::Exit);
        // Removes the zone at once so that it no longer listens or pays while the next case runs.
        engine().DestroyImmediate(&zone.gameObject());
    }
}

TEST_F(UpgradeZoneTest, PartialPaymentSurvivesARestartAndCountsTowardAStepRaisedElsewhere) {
    auto& soft = MakeCurrency("soft");
    auto& node = MakeNode("fryer");
    wallet->Receive(soft, 30, Modules::Looting::LootTransactionReason::Other);
    auto* zone = &MakeZone(node, {Level({{&soft, 100}}), Level({{&soft, 50}})});
    Signal(*zone, TriggerState::Enter);
    // Two seconds are ample to drain the 30 coins, after which the zone has nothing more to take.
    Stand(*zone, 120);
    EXPECT_EQ(Stored("upgrade_fryersoft"), 30);
    engine().DestroyImmediate(&zone->gameObject());

    // The new zone knows the earlier payment from the stored value alone: 100 - 30 = 70 remain.
    zone = &MakeZone(node, {Level({{&soft, 100}}), Level({{&soft, 50}})});
    EXPECT_EQ(zone->UpgradeLabel.Value(), "70<sprite name=soft>");
    node.Upgrade(false);  // raised elsewhere: the 30 count toward the next step
    // The payment belongs to the node and not to one step, so against the new price of 50 it
    // leaves 20 and a progress of 30 / 50 = 0.6.
    EXPECT_EQ(zone->UpgradeLabel.Value(), "20<sprite name=soft>");
    EXPECT_FLOAT_EQ(zone->UpgradeProgress.Value(), 0.6f);
    EXPECT_FALSE(zone->UpgradeReady());
    // UpgradeReady adds wallet and account: 20 + 30 covers the 50, although the wallet by itself
    // would not.
    wallet->Receive(soft, 20, Modules::Looting::LootTransactionReason::Other);
    EXPECT_TRUE(zone->UpgradeReady());
}

TEST_F(UpgradeZoneTest, PauseCutByAnUnloadCompletesOnTheNextStillFrameWithoutPayingAgain) {
    auto& soft = MakeCurrency("soft");
    auto& node = MakeNode("fryer");
    wallet->Receive(soft, 1000, Modules::Looting::LootTransactionReason::Other);
    auto* zone = &MakeZone(node, {Level({{&soft, 100}}), Level({{&soft, 200}})});
    Signal(*zone, TriggerState::Enter);
    for (int i = 0; i < 600 && !zone->IsPaying.Value(); ++i) Stand(*zone, 1);
    ASSERT_TRUE(zone->IsPaying.Value());
    // Twenty frames into a pause of about 48, so the zone is destroyed with the price paid and the
    // node not raised.
    Stand(*zone, 20);
    // Taken while the zone still exists, to compare with the count after it is gone.
    const size_t listeners = node.Progress.ListenerCount();
    engine().Destroy(&zone->gameObject());
    // Well beyond the end of the pause: a destroyed zone must not complete the purchase, and the
    // 100 has to stay in the stored account.
    EngineTest::Step(120);
    EXPECT_EQ(node.Progress.ListenerCount(), listeners - 1) << "the zone stops listening to its node";
    EXPECT_EQ(node.Progress.Value(), 0);
    EXPECT_EQ(Stored("upgrade_fryersoft"), 100);
    EXPECT_EQ(Owned(soft), 900);

    zone = &MakeZone(node, {Level({{&soft, 100}}), Level({{&soft, 200}})});
    int buys = 0;
    zone->CommandBuy.AddListener(engine::Listener<void()>::Fn([&] { ++buys; }));
    Signal(*zone, TriggerState::Enter);
    // The new zone finds the full price in its account and goes on to the purchase without
    // touching the wallet.
    StandUntil(*zone, [&] { return buys > 0; });
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(node.Progress.Value(), 1);
    EXPECT_EQ(Stored("upgrade_fryersoft"), 0);
    EXPECT_EQ(Owned(soft), 900) << "paid once";
}

TEST_F(UpgradeZoneTest, NodeRaisedDuringThePauseIsBoughtOnlyWhenTheAccountCoversTheNewStep) {
    auto& soft = MakeCurrency("soft");
    auto& node = MakeNode("fryer");
    // Exactly the first price, so the wallet is empty afterwards and the zone cannot make up the
    // difference for the step of 200.
    wallet->Receive(soft, 100, Modules::Looting::LootTransactionReason::Other);
    auto& zone = MakeZone(node, {Level({{&soft, 100}}), Level({{&soft, 200}}), Level({{&soft, 50}})});
    Signal(zone, TriggerState::Enter);
    for (int i = 0; i < 600 && !zone.IsPaying.Value(); ++i) Stand(zone, 1);
    node.Upgrade(false);  // to 1: the next step costs 200
    // Sixty frames outlast the pause. When it ends the price is looked up again: 100 in the
    // account against 200 now, so there is no purchase, the money stays and 100 remain to be paid.
    Stand(zone, 60);
    EXPECT_EQ(node.Progress.Value(), 1);
    EXPECT_FALSE(zone.IsPaying.Value());
    EXPECT_EQ(Stored("upgrade_fryersoft"), 100);
    EXPECT_EQ(zone.UpgradeLabel.Value(), "100<sprite name=soft>");
}

// Enter, Stay and Exit from the helper are all ignored. The Exit matters while the player is
// inside: the zone must look at who leaves and not close on any Exit.
TEST_F(UpgradeZoneTest, OtherInvokersChangeNothingEvenLeaving) {
    auto& soft = MakeCurrency("soft");
    auto& node = MakeNode("fryer");
    wallet->Receive(soft, 1000, Modules::Looting::LootTransactionReason::Other);
    auto& zone = MakeZone(node, {Level({{&soft, 100}})});
    Signal(zone, TriggerState::Enter, helper);
    Stand(zone, 60, 0, helper);
    EXPECT_FALSE(zone.UpgradeVisible.Value());
    EXPECT_EQ(Owned(soft), 1000);

    Signal(zone, TriggerState::Enter);
    Signal(zone, TriggerState::Exit, helper);
    EXPECT_TRUE(zone.UpgradeVisible.Value()) << "a helper leaving never hides the player's zone";
    Signal(zone, TriggerState::Exit);
    EXPECT_FALSE(zone.UpgradeVisible.Value());
}

TEST_F(UpgradeZoneTest, ZoneWithoutANodeIsAContentError) {
    auto& go = Create("zone");
    go.SetActive(false);
    go.AddComponent<ModelUpgradeTrigger>();
    go.SetActive(true);
    EngineTest::Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "the zone buys no node"), 1);
    // Counted again without the text, so that the content error is the sole exception and no
    // further failure follows from the missing node.
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1);
}

TEST_F(UpgradeZoneTest, LevelBeyondTheListIgnoresThePlayer) {
    auto& soft = MakeCurrency("soft");
    auto& node = MakeNode("fryer");
    // Level 1 with a single step in the list: index 1 has no entry, so there is nothing left to
    // sell.
    node.Upgrade(false);
    auto& zone = MakeZone(node, {Level({{&soft, 100}})});
    EXPECT_FALSE(zone.CanUpgrade.Value());
    Signal(zone, TriggerState::Enter);
    EXPECT_FALSE(zone.UpgradeVisible.Value());
    // With no price to cover, UpgradeReady answers true even here. It does not tell whether the
    // zone can sell; CanUpgrade does.
    EXPECT_TRUE(zone.UpgradeReady());
}

// Adds an advert service on top of the fake SDK, whose recorded calls show when a zone has asked
// for an advert.
class RewardedZoneTest : public UpgradeZoneTest {
protected:
    RewardedZoneTest() {
        // The SDK is marked ready before the service is created, and the frame afterwards lets the
        // service start up before a zone uses it.
        sdk.MarkInitialized();
        rewarded = &Create("rewarded").AddComponent<Modules::Ads::Rewarded::ServiceRewarded>();
        EngineTest::Step();
    }
    // Leaves maxLevel at its default, under which one upgrade uses the zone up; a test that needs
    // more levels sets it itself.
    ModelUpgradeTriggerRewarded& MakeRewardedZone(ProgressionNode& node) {
        auto& go = Create("rewarded zone");
        go.SetActive(false);
        auto& zone = go.AddComponent<ModelUpgradeTriggerRewarded>();
        zone.node = &node;
        go.SetActive(true);
        EngineTest::Step();
        return zone;
    }
    // Adds both kinds of show call, so a request is counted whichever of the two the service
    // picks.
    size_t Shows() { return sdk.CallsOf("ShowRewardedVideoAd").size() + sdk.CallsOf("ShowHighValueRewardedVideoAd").size(); }
    Modules::Ads::Rewarded::ServiceRewarded* rewarded = nullptr;
};

TEST_F(RewardedZoneTest, ThreeStillSecondsAskOneAdvertWhoseRewardPaysOnce) {
    auto& node = MakeNode("oven");
    node.analyticsName = "Oven";
    auto& zone = MakeRewardedZone(node);
    EXPECT_TRUE(zone.CanUpgrade.Value());
    Signal(zone, TriggerState::Enter);
    EXPECT_TRUE(zone.UpgradeVisible.Value());
    // 170 of the 180 frames that make three seconds: no advert yet, and the accumulation stands
    // near 170 / 180 = 0.94.
    Stand(zone, 170);
    EXPECT_EQ(Shows(), 0u);
    EXPECT_GT(zone.Accumulation.Value(), 0.9f);
    // Drops earlier events so that the one found later can come only from the reward.
    provider->nodeEvents.clear();
    // Up to 12 more frames reach 182, just past the three seconds, and the loop ends as soon as an
    // advert is asked for.
    for (int i = 0; i < 12 && Shows() == 0; ++i) Stand(zone, 1);
    ASSERT_EQ(Shows(), 1u);
    EXPECT_EQ(sdk.CallsOf("ShowRewardedVideoAd")[0]->Argument("placementName"), "Upgrade_Oven_0");
    // Asking for the advert resets the gathered time and hides the zone, while the node waits for
    // the reward itself.
    EXPECT_FLOAT_EQ(zone.Accumulation.Value(), 0.0f);
    EXPECT_FALSE(zone.UpgradeVisible.Value());
    EXPECT_EQ(node.Progress.Value(), 0);
    EngineTest::Step(2);  // the SDK pays on the next frame
    EXPECT_EQ(node.Progress.Value(), 1);
    ASSERT_EQ(provider->nodeEvents.size(), 1u);
    EXPECT_TRUE(provider->nodeEvents[0].Rewarded());

    // A second reward event pays nothing; at maxLevel the zone stops reacting.
    sdk.RaiseRewardedVideoAdRewarded({"imp-x", "rewarded", "", false});
    EXPECT_EQ(node.Progress.Value(), 1);
    EXPECT_FALSE(zone.CanUpgrade.Value());
    zone.OnReward("late");  // a reward reaching a zone already at maxLevel
    EXPECT_EQ(node.Progress.Value(), 1);
    // Leaves and comes back, since a fresh Enter is what would normally show the zone again.
    Signal(zone, TriggerState::Exit);
    Signal(zone, TriggerState::Enter);
    EXPECT_FALSE(zone.UpgradeVisible.Value());
}

TEST_F(RewardedZoneTest, RewardAfterTheZoneIsGonePaysNothing) {
    auto& node = MakeNode("oven");
    auto& zone = MakeRewardedZone(node);
    // Raises the cap so that reaching maxLevel cannot be the reason why nothing is paid.
    zone.maxLevel = 3;
    Signal(zone, TriggerState::Enter);
    for (int i = 0; i < 240 && Shows() == 0; ++i) Stand(zone, 1);
    ASSERT_EQ(Shows(), 1u);
    // Falls between the request and the frame on which the SDK pays, so the reward arrives with no
    // zone left to receive it.
    engine().DestroyImmediate(&zone.gameObject());
    EngineTest::Step(3);
    EXPECT_EQ(node.Progress.Value(), 0);
}

TEST_F(RewardedZoneTest, HelperStandingAsksNothing) {
    auto& node = MakeNode("oven");
    auto& zone = MakeRewardedZone(node);
    Signal(zone, TriggerState::Enter, helper);
    // Four seconds, longer than the three that are enough for the player.
    Stand(zone, 240, 0, helper);
    EXPECT_EQ(Shows(), 0u);
    EXPECT_FALSE(zone.UpgradeVisible.Value());
}

}  // namespace
