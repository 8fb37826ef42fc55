// The passive-income card: accumulation from the stored stamp, its labels, the collects once and
// twice over, and the full-income reminder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Utils/Helper.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Notifications/ServiceNotificationScheduler.h"
#include "Modules/PassiveIncome/EventPassiveIncomeCollected.h"
#include "Modules/PassiveIncome/ModelPassiveIncomeCard.h"
#include "Modules/Progression/EconomyFixture.h"
#include "engine/Clock.h"

namespace {

using Modules::LevelsMap::PassiveIncomeData;
using Modules::Looting::LootTransactionReason;
using Modules::PassiveIncome::EventPassiveIncomeCollected;
using Modules::PassiveIncome::ModelPassiveIncomeCard;

constexpr int64_t kNow = 1'800'000'000;
constexpr int32_t kOffset = 3600;

class IncomeRecorder : public Core::Analytics::AAnalyticsProvider {
public:
    void Send(const Core::Analytics::AnalyticsRecord& record) override {
        if (const auto* e = record.As<EventPassiveIncomeCollected>()) collected.push_back(*e);
    }
    std::vector<EventPassiveIncomeCollected> collected;
};

// An advert that pays only when the test says so. Show keeps the callback instead of running it,
// which leaves a gap between request and reward in which a test can destroy the card.
class HeldAdvert : public Modules::Ads::Rewarded::ServiceRewarded {
public:
    void Show(RewardCallback callback, const std::string& placementId) override {
        held = std::move(callback);
        placements.push_back(placementId);
    }
    void Pay(const std::string& impression = "impression") {
        // The callback is copied and `held` stays set, so Pay can report the same advert twice.
        // The IsAlive check skips a callback whose card has been destroyed.
        RewardCallback callback = held;
        if (callback.IsAlive()) callback(impression);
    }
    RewardCallback held;
    std::vector<std::string> placements;
};

class PassiveIncomeTest : public EconomyTest {
protected:
    PassiveIncomeTest() : coins(MakeCurrency("soft")) {
        engine().SetClock(&clock);
        inventory = &Create("inventory").AddComponent<Modules::Looting::ServiceInventory>();
        scheduler = &Create("scheduler").AddComponent<Modules::Notifications::ServiceNotificationScheduler>();
        advert = &Create("rewarded").AddComponent<HeldAdvert>();
        recorder = &Create("recorder").AddComponent<IncomeRecorder>();
        Step();
    }
    // The clock is a member and dies with this class while the engine outlives it, so the engine
    // must let go of it here.
    ~PassiveIncomeTest() override { engine().SetClock(nullptr); }

    // Stored times include the offset: 1,800,000,000 + 3,600 = 1,800,003,600, which still fits the
    // 32-bit preference.
    int32_t Stamp() const { return static_cast<int32_t>(kNow + kOffset); }

    // A test that wants a stored stamp writes it before this call, since Init already works from
    // it: the reminder time is set when MakeCard returns, with no frame stepped.
    ModelPassiveIncomeCard& MakeCard(float rate, int32_t capacity, int32_t minGet, int level = 0) {
        ModelPassiveIncomeCard& card = Create("card").AddComponent<ModelPassiveIncomeCard>();
        card.Init(level, PassiveIncomeData{&coins, rate, capacity, minGet});
        return card;
    }

    engine::ManualClock clock{{kNow, kOffset}};
    Modules::Looting::LootableDefinition& coins;
    Modules::Looting::ServiceInventory* inventory = nullptr;
    Modules::Notifications::ServiceNotificationScheduler* scheduler = nullptr;
    HeldAdvert* advert = nullptr;
    IncomeRecorder* recorder = nullptr;
};

TEST_F(PassiveIncomeTest, LabelsFollowTheStoredStamp) {
    struct Case {
        const char* name;
        int64_t stampBack;  // seconds before now, negative: in the future; kFresh: no stamp
        float rate;
        int32_t capacity, minGet;
        const char* current, *accumulations, *percent;
        float fill;
        bool canCollect;
        const char* countdown;
    };
    // Marks a row without a stamp. The loop tests for it before subtracting, as Stamp() minus this
    // value would overflow.
    constexpr int64_t kFresh = INT64_MIN;
    // The countdown runs to the minimum, not to the capacity: 20 units at 0.1 a second take 200 s,
    // 03:20, and with 3 of 5 units there the other 2 take 20 s. At 0.001 a second it is 20,000 s,
    // or 5:33:20, shown as 33:20. 37 of 120 is 30.8%, shown as 31%. In the full row 10,000 units
    // are cut to the capacity. A future stamp counts as no time passed, so the wait is 03:20 and
    // not longer.
    const Case cases[] = {
        {"fresh", kFresh, 0.1f, 120, 20, "0", "0/120", "0%", 0.0f, false, "03:20"},
        {"37 of 120", 370, 0.1f, 120, 20, "37", "37/120", "31%", 37.0f / 120.0f, true, "00:00"},
        {"full", 100000, 0.1f, 120, 20, "120", "120/120", "100%", 1.0f, true, "00:00"},
        {"3 of 10", 30, 0.1f, 10, 5, "3", "3/10", "30%", 0.3f, false, "00:20"},
        {"future", -500, 0.1f, 120, 20, "0", "0/120", "0%", 0.0f, false, "03:20"},
        {"hours dropped", 0, 0.001f, 120, 20, "0", "0/120", "0%", 0.0f, false, "33:20"},
    };
    int level = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a level of its own, and so its own preference key, since earlier cards and
        // their stamps stay around for the whole loop.
        ++level;
        if (c.stampBack != kFresh) prefs().SetInt(ModelPassiveIncomeCard::GetPrefsKey(level), static_cast<int32_t>(Stamp() - c.stampBack));
        ModelPassiveIncomeCard& card = MakeCard(c.rate, c.capacity, c.minGet, level);
        Step();
        EXPECT_EQ(card.LabelCurrentAccumulations.Value(), c.current);
        EXPECT_EQ(card.LabelAccumulations.Value(), c.accumulations);
        EXPECT_EQ(card.LabelFillProgress.Value(), c.percent);
        EXPECT_FLOAT_EQ(card.FillProgress.Value(), c.fill);
        EXPECT_EQ(card.CanCollect.Value(), c.canCollect);
        EXPECT_EQ(card.LabelTimeToCollect.Value(), c.countdown);
        if (c.stampBack == kFresh) {
            EXPECT_EQ(prefs().GetInt(ModelPassiveIncomeCard::GetPrefsKey(level), 0), Stamp()) << "a fresh card stamps now";
        }
    }
}

TEST_F(PassiveIncomeTest, AFutureStampIsKeptUntilTheClockPassesIt) {
    prefs().SetInt("CollectTime0", Stamp() + 100);
    ModelPassiveIncomeCard& card = MakeCard(1.0f, 120, 20);
    card.BtnCollect.Emit();
    EXPECT_EQ(prefs().GetInt("CollectTime0", 0), Stamp() + 100);
    // After 130 s the clock is 30 s past the stamp, which at one unit a second gives 30.
    clock.Advance(130);
    Step();
    EXPECT_EQ(card.LabelCurrentAccumulations.Value(), "30");
}

TEST_F(PassiveIncomeTest, CollectOncePaysTheAmountWithoutImpression) {
    prefs().SetInt("CollectTime0", Stamp() - 370);
    ModelPassiveIncomeCard& card = MakeCard(0.1f, 120, 20);
    card.BtnCollect.Emit();
    EXPECT_EQ(inventory->GetAmount(coins), 37);
    ASSERT_EQ(recorder->collected.size(), 1u);
    EXPECT_EQ(recorder->collected[0].Amount(), 37);
    EXPECT_FALSE(recorder->collected[0].IsRewarded());
    ASSERT_FALSE(provider->lootEvents.empty());
    // A plain collect is booked as Rewarded too; the absent reference is what tells it apart from
    // one paid by an advert.
    EXPECT_EQ(provider->lootEvents.back().Reason, LootTransactionReason::Rewarded);
    EXPECT_FALSE(provider->lootEvents.back().ReasonReference.has_value());
    EXPECT_EQ(prefs().GetInt("CollectTime0", 0), Stamp());
    EXPECT_EQ(card.LabelCurrentAccumulations.Value(), "0");
    EXPECT_TRUE(advert->placements.empty());
}

TEST_F(PassiveIncomeTest, CollectTwicePaysDoubleOnceWithTheImpression) {
    prefs().SetInt("CollectTime0", Stamp() - 370);
    ModelPassiveIncomeCard& card = MakeCard(0.1f, 120, 20);
    card.BtnRewarded.Emit();
    EXPECT_EQ(inventory->GetAmount(coins), 0) << "nothing before the advert pays";
    ASSERT_EQ(advert->placements, std::vector<std::string>{"PassiveIncomeMultiplier"});
    advert->Pay();
    EXPECT_EQ(inventory->GetAmount(coins), 74);
    ASSERT_EQ(recorder->collected.size(), 1u);
    // The event carries the amount before doubling, 37; the flag beside it explains why the
    // inventory got 74.
    EXPECT_EQ(recorder->collected[0].Amount(), 37);
    EXPECT_TRUE(recorder->collected[0].IsRewarded());
    EXPECT_EQ(provider->lootEvents.back().ReasonReference, std::optional<std::string>("impression"));
    // 400 s bring 40 new units, above the minimum of 20, so a callback that still worked would
    // have something to pay and the check below would catch it.
    clock.Advance(400);
    advert->Pay();
    EXPECT_EQ(inventory->GetAmount(coins), 74) << "a second report of the same advert pays nothing";
}

TEST_F(PassiveIncomeTest, ALateRewardForAGoneCardPaysNothingAndKeepsTheStamp) {
    prefs().SetInt("CollectTime0", Stamp() - 370);
    ModelPassiveIncomeCard& card = MakeCard(0.1f, 120, 20);
    card.BtnRewarded.Emit();
    // The card goes between request and reward. Its stamp stays, so the 37 units still wait for
    // the next card of this level.
    engine().DestroyImmediate(&card.gameObject());
    advert->Pay();
    EXPECT_EQ(inventory->GetAmount(coins), 0);
    EXPECT_TRUE(recorder->collected.empty());
    EXPECT_EQ(prefs().GetInt("CollectTime0", 0), Stamp() - 370);
}

TEST_F(PassiveIncomeTest, ACollectBelowTheMinimumPaysAndReportsNothing) {
    // A minimum of 0 still needs one whole unit.
    ModelPassiveIncomeCard& card = MakeCard(1.0f, 120, 0);
    EXPECT_FALSE(card.CanCollect.Value());
    // Emitted although CanCollect is false, so it is the card itself that has to refuse.
    card.BtnCollect.Emit();
    EXPECT_EQ(inventory->GetAmount(coins), 0);
    EXPECT_TRUE(recorder->collected.empty());
}

TEST_F(PassiveIncomeTest, TheReminderIsSetForTheMomentTheIncomeIsFull) {
    prefs().SetInt("CollectTime0", Stamp() - 300);
    ModelPassiveIncomeCard& card = MakeCard(0.1f, 120, 20);
    // Filling takes 120 / 0.1 = 1,200 s from the stamp. With 300 s gone the reminder is 900 s
    // away; the collect then starts the full 1,200 s again.
    EXPECT_EQ(prefs().GetInt("PushTimePassiveIncome", 0), Stamp() - 300 + 1200);
    card.BtnCollect.Emit();
    EXPECT_EQ(prefs().GetInt("PushTimePassiveIncome", 0), Stamp() + 1200);
    // A full restaurant reminds nothing: its ready time has passed.
    prefs().SetInt("PushTimePassiveIncome", 7);
    // 5,000 s is past the 1,200 s needed, so the 7 put in above must survive as proof that nothing
    // was written.
    prefs().SetInt("CollectTime1", Stamp() - 5000);
    MakeCard(0.1f, 120, 20, 1);
    EXPECT_EQ(prefs().GetInt("PushTimePassiveIncome", 0), 7);
}

TEST_F(PassiveIncomeTest, RegisterLevelStampsNowAndSaves) {
    ModelPassiveIncomeCard::RegisterLevel(3);
    EXPECT_EQ(prefs().GetInt("CollectTime3", 0), Stamp());
}

}  // namespace
