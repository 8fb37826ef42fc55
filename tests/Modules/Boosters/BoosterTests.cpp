/*
 * Tests for timed and infinite boosters and for what reads them: the card, the boosted value and
 * the state tracker. AddSeconds moves a booster's end time forward and counts a launch on its
 * progression node, and a raised purchase node makes the booster infinite. Cards and trackers
 * notice time running out as frames pass, while looks reach the card at once. Components are
 * configured on inactive objects, since they read their booster when activated.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Modules/Boosters/BoostedValue.h"
#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/Boosters/ModelBoosterCard.h"
#include "Modules/Boosters/ServiceBoosterStateTracker.h"
#include "Modules/Progression/EconomyFixture.h"
#include "engine/Listener.h"

using Modules::Boosters::BoostedValue;
using Modules::Boosters::BoosterDefinition;
using Modules::Boosters::BoosterStateTrackerPayload;
using Modules::Boosters::ModelBoosterCard;
using Modules::Boosters::ServiceBoosterStateTracker;

namespace {

// The end time and total that an infinite booster reports. It also serves below as a timed grant
// too long for a clock.
constexpr float kForever = std::numeric_limits<float>::max();

class BoosterTest : public EconomyTest {
protected:
    // Quarter-second frames: game time lands on exact values.
    BoosterTest() { engine().SetFixedDelta(0.25); }
    // Boosters point to nodes made through the base fixture, so they are released before the base
    // is torn down.
    ~BoosterTest() override { boosters.clear(); }

    BoosterDefinition& MakeBooster(Modules::Progression::ProgressionNode* counter = nullptr,
                                   Modules::Progression::ProgressionNode* infinite = nullptr, int freeAttempts = 0) {
        auto b = std::make_unique<BoosterDefinition>();
        // Numbered by the boosters made so far, so each one in a test has its own guid: booster0,
        // booster1 and so on.
        b->guid = "booster" + std::to_string(boosters.size());
        b->launchCounter = counter;
        b->infinitePurchased = infinite;
        b->freeAttempts = freeAttempts;
        // Enabled only after its fields are set, so the booster starts with its counter and
        // purchase node known.
        b->Enable();
        boosters.push_back(std::move(b));
        return *boosters.back();
    }

    void StepTo(double gameTime) {
        while (engine::Time::time() < gameTime - 1e-9) Step();
    }

    ModelBoosterCard& MakeCard(BoosterDefinition& booster, std::vector<engine::Sprite*> icons = {}) {
        engine::GameObject& go = Create("card");
        // The card must already have its booster and icons when it is activated, because it sets
        // its icon at that moment.
        go.SetActive(false);
        ModelBoosterCard& card = go.AddComponent<ModelBoosterCard>();
        card.booster = &booster;
        for (engine::Sprite* s : icons) card.icons.emplace_back(s);
        go.SetActive(true);
        return card;
    }

    std::vector<std::unique_ptr<BoosterDefinition>> boosters;
};

TEST_F(BoosterTest, NewRunStartsInactiveWithItsStoredLaunches) {
    // The stored count has to be written before the node is made, since the node takes it up when
    // it is enabled.
    prefs().SetInt("node_launches", 3);
    auto& counter = MakeNode("launches");
    BoosterDefinition& booster = MakeBooster(&counter, nullptr, 3);
    EXPECT_FALSE(booster.Active());
    EXPECT_EQ(booster.LaunchAmount(), 3);
    // 3 stored launches have used up all 3 free attempts.
    EXPECT_FALSE(booster.FreeAvailable());

    BoosterDefinition& noCounter = MakeBooster(nullptr, nullptr, 1);
    EXPECT_EQ(noCounter.LaunchAmount(), 0);
    EXPECT_TRUE(noCounter.FreeAvailable()) << "without a counter the free launch never runs out";
    noCounter.AddSeconds(5);
    EXPECT_TRUE(noCounter.FreeAvailable());
}

TEST_F(BoosterTest, GrantCountsDownOnTheCardAndAnExtensionCarriesOver) {
    auto& counter = MakeNode("launches");
    BoosterDefinition& booster = MakeBooster(&counter);
    ModelBoosterCard& card = MakeCard(booster);
    StepTo(10);

    booster.AddSeconds(120);
    // Nothing was running, so the grant counts from now: 10 + 120 = 130.
    EXPECT_FLOAT_EQ(booster.EndTime, 130);
    EXPECT_FLOAT_EQ(booster.TotalSeconds, 120);
    EXPECT_EQ(counter.Progress.Value(), 1);
    EXPECT_EQ(provider->nodeEvents.size(), 1u) << "a launch is a node upgrade";
    EXPECT_TRUE(booster.Active());

    Step();  // the card reads r = 119.75
    EXPECT_TRUE(card.BoosterActive.Value());
    // 119.75 s is cut to 119 whole seconds, not rounded up to 02:00.
    EXPECT_EQ(card.BoosterEstimate.Value(), "01:59");
    EXPECT_NEAR(card.BoosterPercent.Value(), 119.75f / 120, 1e-6);
    StepTo(70);
    EXPECT_EQ(card.BoosterEstimate.Value(), "01:00");
    EXPECT_NEAR(card.BoosterPercent.Value(), 0.5f, 1e-6);

    StepTo(100);  // 30 s left, a grant of 60: 90 s left of a 60 s grant
    booster.AddSeconds(60);
    // The booster is still running, so the grant is added to the old end: 130 + 60 = 190. The
    // total is replaced by the latest grant and does not become 180.
    EXPECT_FLOAT_EQ(booster.EndTime, 190);
    EXPECT_FLOAT_EQ(booster.TotalSeconds, 60);
    EXPECT_EQ(counter.Progress.Value(), 2);
    Step();
    // One frame later the time is 100.25, leaving 89.75 s, which is about 1.5 times the 60 s
    // total.
    EXPECT_NEAR(card.BoosterPercent.Value(), 89.75f / 60, 1e-6) << "unclamped above 1";
    EXPECT_EQ(card.BoosterEstimate.Value(), "01:29");

    StepTo(191);
    EXPECT_FALSE(booster.Active());
    EXPECT_FALSE(card.BoosterActive.Value());
    // The last active frame was at 189.75 with 0.25 s left, and that is where this text comes
    // from.
    EXPECT_EQ(card.BoosterEstimate.Value(), "00:00") << "an inactive card keeps its last text";
}

TEST_F(BoosterTest, GrantOfZeroSecondsReadsZeroPercent) {
    BoosterDefinition& booster = MakeBooster();
    ModelBoosterCard& card = MakeCard(booster);
    booster.AddSeconds(60);
    // The end time stays at 60 but the total becomes 0, so the card would divide by zero unless it
    // handled this case.
    booster.AddSeconds(0);
    Step();
    EXPECT_TRUE(booster.Active());
    EXPECT_FLOAT_EQ(card.BoosterPercent.Value(), 0.0f);
}

TEST_F(BoosterTest, InfinitePurchaseIsAlwaysActiveAndOnlySetsItsLook) {
    auto& counter = MakeNode("launches");
    // Stored before the node exists, so the booster is infinite from the moment it is enabled.
    prefs().SetInt("node_forever", 1);
    auto& forever = MakeNode("forever");
    BoosterDefinition& booster = MakeBooster(&counter, &forever);
    booster.infiniteSkin = 2;
    booster.skinAmount = 3;
    EXPECT_TRUE(booster.IsInfinite());
    EXPECT_FLOAT_EQ(booster.EndTime, kForever);
    EXPECT_FLOAT_EQ(booster.TotalSeconds, kForever);

    ModelBoosterCard& card = MakeCard(booster);
    booster.AddSeconds(30);
    // On an infinite booster, AddSeconds only applies infiniteSkin; the time and the launch count
    // are left alone.
    EXPECT_EQ(booster.Skin.Value(), 2);
    EXPECT_EQ(counter.Progress.Value(), 0) << "no launch is counted";
    booster.RollSkin();
    EXPECT_EQ(booster.Skin.Value(), 2) << "rolling does nothing while infinite";
    StepTo(1000);
    EXPECT_TRUE(booster.Active());
    EXPECT_EQ(card.BoosterEstimate.Value(), "∞");
    EXPECT_FLOAT_EQ(card.BoosterPercent.Value(), 1.0f);
}

TEST_F(BoosterTest, PurchaseRisingDuringTheRunMakesItActive) {
    auto& forever = MakeNode("forever");
    BoosterDefinition& booster = MakeBooster(nullptr, &forever);
    EXPECT_FALSE(booster.Active());
    forever.Upgrade(false);
    // No frame is stepped in between, so the booster reacts to the node's change itself and does
    // not wait for an update.
    EXPECT_TRUE(booster.Active());
    EXPECT_FLOAT_EQ(booster.EndTime, kForever);
}

TEST_F(BoosterTest, BoosterEnabledBeforeItsStoredPurchaseReadsInfinite) {
    prefs().SetInt("node_forever", 1);
    // This node is enabled only after the booster, so the booster first sees it without its stored
    // progress and has to pick up the purchase later.
    auto& forever = MakeNode("forever", nullptr, 1, 0, false);
    BoosterDefinition& booster = MakeBooster(nullptr, &forever);
    forever.Enable();
    EXPECT_TRUE(booster.IsInfinite());
    EXPECT_FLOAT_EQ(booster.EndTime, kForever);
    EXPECT_FLOAT_EQ(booster.TotalSeconds, kForever);
}

TEST_F(BoosterTest, RolledLookPicksTheCardIcon) {
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    for (int i = 0; i < 3; ++i) sprites.push_back(std::make_unique<engine::Sprite>());
    BoosterDefinition& booster = MakeBooster();
    booster.skinAmount = 3;
    ModelBoosterCard& card = MakeCard(booster, {sprites[0].get(), sprites[1].get(), sprites[2].get()});
    EXPECT_EQ(card.Icon.Value().Get(), sprites[0].get()) << "set at once when created";

    std::vector<int> seen(3, 0);
    // If the looks are equally likely, the chance that 60 rolls miss one of the three is about 3 ×
    // (2/3)^60, less than one in ten billion, so the check below will not fail by bad luck.
    for (int i = 0; i < 60; ++i) {
        booster.RollSkin();
        const int skin = booster.Skin.Value();
        ASSERT_GE(skin, 0);
        ASSERT_LT(skin, 3);
        ++seen[static_cast<size_t>(skin)];
        EXPECT_EQ(card.Icon.Value().Get(), sprites[static_cast<size_t>(skin)].get());
    }
    for (int count : seen) EXPECT_GT(count, 0);

    // 7 lies past the last index, 2, so the card shows its last icon instead of reading outside
    // the list.
    booster.Skin.SetValue(7);
    EXPECT_EQ(card.Icon.Value().Get(), sprites[2].get()) << "clamped into the list";
    // With no icons there is no index to clamp to, and the card must show a null icon.
    ModelBoosterCard& bare = MakeCard(booster);
    EXPECT_EQ(bare.Icon.Value().Get(), nullptr);
    engine().DestroyImmediate(&card.gameObject());
    // Both cards were listening to the look; the one left is the bare card.
    EXPECT_EQ(booster.Skin.ListenerCount(), 1u) << "a destroyed card unsubscribes";
}

TEST_F(BoosterTest, BoostedValueFollowsItsBooster) {
    BoosterDefinition& booster = MakeBooster();
    BoostedValue<float> speed{engine::Ref<BoosterDefinition>(&booster), 1.0f, 2.0f};
    EXPECT_FLOAT_EQ(speed.Value(), 1.0f);
    booster.AddSeconds(5);
    EXPECT_TRUE(speed.Active());
    EXPECT_FLOAT_EQ(speed.Value(), 2.0f);
    // The end time is exclusive: at exactly 5 s the booster has already stopped.
    StepTo(5);
    EXPECT_FALSE(speed.Active());
    EXPECT_FLOAT_EQ(speed.Value(), 1.0f);

    // With an empty booster reference the value stays at the base, 4, and never reaches the
    // boosted 9.
    const BoostedValue<int32_t> none{{}, 4, 9};
    EXPECT_FALSE(none.Active());
    EXPECT_EQ(none.Value(), 4);
}

TEST(BoosterCardText, ClockFormats) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut off, so 3599.9 stays at 59:59, and the hours appear at 3600 without
    // padding. 2.2e9 is more seconds than a 32-bit signed integer holds. NaN fails every ordered
    // comparison, so a simple check for values that are too large would let it through.
    const Case cases[] = {
        {0.0f, "00:00"},       {75.6f, "01:15"},     {3599.9f, "59:59"},
        {3600.0f, "1:00:00"},  {3725.0f, "1:02:05"}, {360000.0f, "100:00:00"},
        {2.2e9f, "∞"},         {std::numeric_limits<float>::infinity(), "∞"},
        {std::numeric_limits<float>::quiet_NaN(), "∞"},
    };
    // One string serves all cases, so each call has to replace the old text and not append to it.
    std::string out;
    for (const Case& c : cases) {
        ModelBoosterCard::FormatRemaining(out, c.seconds);
        EXPECT_EQ(out, c.text) << c.seconds;
    }
}

TEST_F(BoosterTest, CardOfATimedGrantTooLargeForAClockReadsInfinity) {
    BoosterDefinition& booster = MakeBooster();
    ModelBoosterCard& card = MakeCard(booster);
    // This booster has no purchase node, so it is still a timed one; the sign comes from the size
    // of the remaining time.
    booster.AddSeconds(kForever);
    Step();
    EXPECT_TRUE(card.BoosterActive.Value());
    EXPECT_EQ(card.BoosterEstimate.Value(), "∞");
}

TEST_F(BoosterTest, TrackerSignalsOnEnableAndAtEachStartAndEnd) {
    auto& counter = MakeNode("launches");
    BoosterDefinition& booster = MakeBooster(&counter);
    engine::GameObject& go = Create("tracker");
    go.SetActive(false);
    auto& tracker = go.AddComponent<ServiceBoosterStateTracker>();
    tracker.booster = &booster;
    std::vector<std::pair<bool, int>> signals;
    // The listener is added before the object is activated, otherwise the first signal, sent on
    // enabling, would be missed.
    tracker.BoosterStatusChanged.AddListener(engine::Listener<void(const BoosterStateTrackerPayload&)>::Fn(
        [&](const BoosterStateTrackerPayload& p) { signals.emplace_back(p.Status, p.TotalAmount); }));
    go.SetActive(true);
    EXPECT_EQ(signals, (std::vector<std::pair<bool, int>>{{false, 0}}));

    booster.AddSeconds(2);
    // Three frames cover 0.75 s of the 2 s grant and bring one signal, so the tracker reports
    // changes and not every frame.
    Step(3);
    EXPECT_EQ(signals, (std::vector<std::pair<bool, int>>{{false, 0}, {true, 1}}));
    StepTo(3);
    // The end signal still carries 1, because the amount is the number of launches and does not
    // fall when a booster runs out.
    EXPECT_EQ(signals, (std::vector<std::pair<bool, int>>{{false, 0}, {true, 1}, {false, 1}}));
}

}  // namespace
