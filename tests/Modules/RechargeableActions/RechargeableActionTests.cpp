/*
 * Checks a cooldown whose only lasting record is the time of the last use, kept as text in the
 * preferences. The definition sits in the middle: the handler listens to its Performed and Reset,
 * and writes InCooldown, RemainingTime, CooldownTick and Recharged back for others to read. A test
 * stores a use first and activates the handler after, because the stored text is read as the
 * handler wakes. Wall time moves through the manual clock and frames move through stepping, so the
 * tests can tell which of the two a result follows. The later tests put a button, a reminder or a
 * reward beside the handler on one object.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Notifications/ServiceNotificationScheduler.h"
#include "Modules/Progression/EconomyFixture.h"
#include "Modules/RechargeableActions/AGetRewardOnActionPerformed.h"
#include "Modules/RechargeableActions/FakeTimerOfferButtonViewModel.h"
#include "Modules/RechargeableActions/RechargeableActionDefinition.h"
#include "Modules/RechargeableActions/RechargeableActionHandler.h"
#include "Modules/RechargeableActions/ScheduleNotificationOnActionRecharged.h"
#include "engine/Clock.h"
#include "engine/Listener.h"
#include "engine/UI/Text.h"
#include "support/TempDir.h"

using Modules::Notifications::ServiceNotificationScheduler;
using Modules::RechargeableActions::AGetRewardOnActionPerformed;
using Modules::RechargeableActions::FakeTimerOfferButtonViewModel;
using Modules::RechargeableActions::RechargeableActionDefinition;
using Modules::RechargeableActions::RechargeableActionHandler;
using Modules::RechargeableActions::ScheduleNotificationOnActionRecharged;

namespace {

// The node made in the fixture is called "daily_offer", and the handler puts "action_time_" before
// it, so this text and that name have to change together.
constexpr const char* kKey = "action_time_daily_offer";
// One second less than 24 * 3600 = 86400, so a full rest reads 23:59:59 on the button, whose text
// wraps at a whole day. The tests here set no cooldown on the handler, so this has to equal the
// value a new handler starts with.
constexpr int64_t kCooldown = 86399;
// 2026-12-30T06:31:04+01:00
constexpr engine::WallTime kStart{1798608664, 3600};

// Holds the clock and the definition that the handler points at, and records what the definition
// announces: events keeps the order of Performed and Recharged, ticks keeps the seconds left at
// each CooldownTick. These listeners stay for the whole test, which is why listener counts come
// back to 1 and not to 0.
class RechargeableActionTest : public EconomyTest {
protected:
    RechargeableActionTest() : clock(kStart) {
        engine().SetClock(&clock);
        definition = std::make_unique<RechargeableActionDefinition>();
        definition->_node = &MakeNode("daily_offer");
        definition->Performed.AddListener(engine::Listener<void()>::Fn([this] { events.push_back("performed"); }));
        definition->Recharged.AddListener(engine::Listener<void()>::Fn([this] { events.push_back("recharged"); }));
        definition->CooldownTick.AddListener(
            engine::Listener<void(const float&)>::Fn([this](const float& r) { ticks.push_back(r); }));
    }
    // This body runs before the members are destroyed, so the objects that point at the definition
    // go first, and the engine then lets go of the clock, whose address it was given in the
    // constructor.
    ~RechargeableActionTest() override {
        engine().DestroyAll();
        engine().SetClock(nullptr);
    }

    // The handler's object, inactive until Activate, so components are authored before they wake.
    engine::GameObject& Authored(const std::string& name = "daily") {
        engine::GameObject& go = Create(name);
        go.SetActive(false);
        handler = &go.AddComponent<RechargeableActionHandler>();
        handler->_definition = definition.get();
        return go;
    }
    // Whatever the handler has to find when it wakes, such as a stored use, must be written before
    // this call. The handler pointer is overwritten, so a test that makes several destroys the
    // former one first; otherwise both would listen to the same definition.
    RechargeableActionHandler& MakeHandler() {
        Authored().SetActive(true);
        return *handler;
    }

    // Counts back from kStart and not from the clock, so moving the clock beforehand does not
    // shift the stored use. StoreUse(23 * 3600) stores a use 82800 s old, which leaves 86399 -
    // 82800 = 3599 s of rest.
    void StoreUse(int64_t secondsAgo, int32_t offset = 3600) {
        engine::WallTime t{kStart.unixSeconds - secondsAgo, offset};
        prefs().SetString(kKey, RechargeableActionHandler::ToStoredText(t));
    }
    float Remaining() const { return definition->RemainingTime.Value(); }
    bool Resting() const { return definition->InCooldown.Value(); }

    engine::ManualClock clock;
    std::unique_ptr<RechargeableActionDefinition> definition;
    RechargeableActionHandler* handler = nullptr;
    std::vector<std::string> events;
    std::vector<float> ticks;
};

TEST_F(RechargeableActionTest, FirstStartIsReadyAndStoresNothing) {
    MakeHandler();
    Step(120);
    EXPECT_FALSE(Resting());
    EXPECT_FLOAT_EQ(Remaining(), 0);
    EXPECT_TRUE(events.empty()) << "no Recharged for an action that never rested";
    EXPECT_TRUE(ticks.empty());
    EXPECT_FALSE(prefs().HasKey(kKey));
    EXPECT_EQ(handler->Key(), kKey);
}

TEST_F(RechargeableActionTest, UseTwentyThreeHoursAgoRestsTheLastHourAndTicksOnEnable) {
    StoreUse(23 * 3600);
    MakeHandler();
    EXPECT_TRUE(Resting());
    EXPECT_FLOAT_EQ(Remaining(), 3599);
    ASSERT_EQ(ticks.size(), 1u) << "the enable tick, before any frame";
    EXPECT_FLOAT_EQ(ticks[0], 3599);

    // The one new tick holds 3598, so it came in the single frame after the clock moved, and the
    // second of frames before it, with the clock standing still, gave none.
    StepSeconds(1.0);
    clock.Advance(1);
    Step();
    EXPECT_EQ(ticks.size(), 2u) << "about once a second";
    EXPECT_FLOAT_EQ(ticks.back(), 3598);

    // The clock has now moved 1 + 3597 = 3598 s since the start, which leaves 1 s of the 3599. The
    // next second brings it to exactly zero, where the rest has to end.
    clock.Advance(3597);
    Step();
    EXPECT_TRUE(Resting());
    EXPECT_FLOAT_EQ(Remaining(), 1);
    clock.Advance(1);
    Step();
    EXPECT_FALSE(Resting());
    EXPECT_FLOAT_EQ(Remaining(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"recharged"});
    Step(10);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(RechargeableActionTest, RestEndsExactlyOneCooldownAfterTheUse) {
    struct Case {
        int64_t ago;
        bool resting;
        float remaining;
    };
    // The end is exclusive: at an age of exactly 86399 s the action is ready, at 86398 s it rests
    // for 1 s more. A use far older than the cooldown reads 0 and never a negative time.
    const Case cases[] = {{kCooldown, false, 0}, {kCooldown + 5000, false, 0}, {kCooldown - 1, true, 1}, {0, true, kCooldown}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ago);
        StoreUse(c.ago);
        MakeHandler();
        EXPECT_EQ(Resting(), c.resting);
        EXPECT_FLOAT_EQ(Remaining(), c.remaining);
        engine().DestroyImmediate(&handler->gameObject());
    }
}

TEST_F(RechargeableActionTest, PrewarmPausesAndZoneChangesNeitherShortenNorStretchARest) {
    StoreUse(23 * 3600);
    MakeHandler();
    engine::Time::SetTimeScale(15);
    StepSeconds(2.0);  // the loading time-lapse: 30 s of game time
    engine::Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(Remaining(), 3599) << "the wall clock did not move";

    // Frames run at a time scale of 0, yet the rest drops from 3599 to 2999 because 600 s passed
    // on the clock. The scale is put back to 1 so the frames that follow run as usual.
    engine::Time::SetTimeScale(0);  // paused game: the rest goes on with the clock
    clock.Advance(600);
    Step();
    engine::Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(Remaining(), 2999);

    // An offset changes how an instant is written, not the instant itself, so the seconds between
    // the use and now stay the same and 2999 must hold on both sides of the change.
    clock.SetUtcOffset(7200);  // daylight saving starts
    Step();
    EXPECT_FLOAT_EQ(Remaining(), 2999);
    clock.SetUtcOffset(0);
    Step();
    EXPECT_FLOAT_EQ(Remaining(), 2999);
}

TEST_F(RechargeableActionTest, ClockSetBackShowsTheFullCooldownUntilItCatchesUp) {
    StoreUse(0);
    // The use now lies 7200 s in the future. Unclamped, the rest would be 86399 + 7200 = 93599 s;
    // it is held at 86399 until the clock is back at the time of use, and counts down from there.
    clock.Advance(-7200);
    MakeHandler();
    EXPECT_TRUE(Resting());
    EXPECT_FLOAT_EQ(Remaining(), kCooldown) << "clamped to one cooldown";
    clock.Advance(7200);
    Step();
    EXPECT_FLOAT_EQ(Remaining(), kCooldown);
    clock.Advance(100);
    Step();
    EXPECT_FLOAT_EQ(Remaining(), kCooldown - 100);
}

TEST_F(RechargeableActionTest, StoredTextIsTheLocalTimeWithItsOffsetAndReadsBack) {
    MakeHandler();
    // No frame is stepped after this, so the stored text, the resting state and the first tick all
    // have to come within the Emit call itself. The quotes belong to the stored text.
    definition->Performed.Emit();
    EXPECT_EQ(prefs().GetString(kKey), "\"2026-12-30T06:31:04+01:00\"");
    EXPECT_TRUE(Resting());
    EXPECT_FLOAT_EQ(Remaining(), kCooldown);
    EXPECT_EQ(ticks, std::vector<float>{kCooldown});

    struct Case {
        const char* text;
        float remaining;
    };
    // All name 05:31:04 UTC minus 10 s, in other zones and forms, to the second.
    const Case cases[] = {
        {"\"2026-12-30T06:30:54+01:00\"", kCooldown - 10},
        {"\"2026-12-30T05:30:54+00:00\"", kCooldown - 10},
        {"\"2026-12-29T19:30:54-10:00\"", kCooldown - 10},
        {"\"2026-12-30T06:30:54.25+01:00\"", kCooldown - 10},
        {"\"2026-12-30T05:30:54Z\"", kCooldown - 10},
    };
    // Each form names 05:30:54 UTC: 19:30:54 at -10:00 on the 29th is the same instant as 06:30:54
    // at +01:00 on the 30th. The quarter second is dropped, so that case also leaves 86389 and not
    // 86389.25.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine().DestroyImmediate(&handler->gameObject());
        prefs().SetString(kKey, c.text);
        MakeHandler();
        EXPECT_TRUE(Resting());
        EXPECT_FLOAT_EQ(Remaining(), c.remaining);
        EXPECT_EQ(prefs().GetString(kKey), c.text) << "reading leaves the stored form alone";
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(RechargeableActionTest, UnreadableStoredValueReadsReadyWarnsOnceAndStaysUntilUsed) {
    const char* bad[] = {"garbage", "\"2026-12-30T06:30:54\"", "\"2026-13-40T06:30:54+01:00\"", "2026", "\"\"", ""};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        log.Clear();
        prefs().SetString(kKey, text);
        MakeHandler();
        // Further frames run before the count, so a warning repeated on each frame would show up
        // as more than one.
        Step(3);
        EXPECT_FALSE(Resting());
        EXPECT_FLOAT_EQ(Remaining(), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, kKey));
        EXPECT_EQ(prefs().GetString(kKey), text);
        engine().DestroyImmediate(&handler->gameObject());
    }
    prefs().SetInt(kKey, 17);  // another kind under the key
    log.Clear();
    MakeHandler();
    EXPECT_FALSE(Resting());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);

    // A use replaces the unreadable value with a proper time, and a reset removes the key
    // altogether, which is the same state as an action that was never used.
    definition->Performed.Emit();
    EXPECT_EQ(prefs().GetString(kKey), "\"2026-12-30T06:31:04+01:00\"");
    definition->Reset.Emit();
    EXPECT_FALSE(prefs().HasKey(kKey));
}

TEST_F(RechargeableActionTest, PerformRestartsResetEndsWithoutRechargedDestroyKeepsTheKey) {
    MakeHandler();
    definition->Performed.Emit();
    clock.Advance(5000);
    Step();
    EXPECT_FLOAT_EQ(Remaining(), kCooldown - 5000);
    definition->Performed.Emit();
    EXPECT_FLOAT_EQ(Remaining(), kCooldown) << "a use while resting restarts the rest";
    Step();
    EXPECT_FLOAT_EQ(Remaining(), kCooldown);

    definition->Reset.Emit();
    EXPECT_FALSE(Resting());
    EXPECT_FLOAT_EQ(Remaining(), 0);
    EXPECT_FALSE(prefs().HasKey(kKey));
    Step(5);
    EXPECT_EQ(events, (std::vector<std::string>{"performed", "performed"})) << "no Recharged after a reset";

    // The definition outlives the handler, so a handler that goes in mid-rest has to leave it
    // reading ready and take its own listeners off. The key stays, which lets the next handler
    // take up the same rest.
    definition->Performed.Emit();
    engine().DestroyImmediate(&handler->gameObject());
    EXPECT_FALSE(Resting());
    EXPECT_FLOAT_EQ(Remaining(), 0);
    EXPECT_TRUE(prefs().HasKey(kKey));
    EXPECT_EQ(definition->Performed.ListenerCount(), 1u) << "only the test's own listener is left";
    MakeHandler();
    EXPECT_TRUE(Resting()) << "the next handler reloads the stored use";
}

TEST_F(RechargeableActionTest, DisabledHandlerTicksAtOnceWhenEnabledAgain) {
    StoreUse(3600);
    MakeHandler();
    // Drops the tick of the first enable, so the count below is that of enabling again, with no
    // frame in between.
    ticks.clear();
    handler->SetEnabled(false);
    handler->SetEnabled(true);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(RechargeableActionTest, HandlerWithoutDefinitionFailsWhenCreated) {
    engine::GameObject& go = Create("broken");
    go.SetActive(false);
    go.AddComponent<RechargeableActionHandler>();
    go.SetActive(true);
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "needs an action definition"), 1);
}

// The save file right after a use, with the process killed before the frame could end.
TEST_F(RechargeableActionTest, KillRightAfterAUseKeepsTheStoredTime) {
    TempDir dir;
    const auto file = dir.path() / "preferences.db";
    // The child performs a use and then kills itself with SIGKILL, which runs no destructors and
    // flushes no buffers of the process. The value can be found by the parent only if the use had
    // already handed it to the system during Emit.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            engine().SetPreferences(engine::Preferences::OpenFile(file));
            MakeHandler();
            definition->Performed.Emit();
            raise(SIGKILL);
        } catch (...) {
        }
        // Reached when something threw in the child. It leaves at once, without going back into
        // the test runner it shares with the parent, and the status of 3 tells this end apart from
        // the expected signal.
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    auto saved = engine::Preferences::OpenFile(file);
    EXPECT_EQ(saved->GetString(kKey), "\"2026-12-30T06:31:04+01:00\"");
}

TEST(OfferButtonText, HoursMinutesSecondsWithinTheDay) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 3599.9996 has to read as the full hour, while 59.4 must not reach the minute. 90000 s wraps
    // to 90000 - 86400 = 3600, one hour, and a negative time reads as zero.
    const Case cases[] = {{3599.9996f, "01:00:00"}, {59.4f, "00:00:59"}, {86399.0f, "23:59:59"},
                          {90000.0f, "01:00:00"},   {0.0f, "00:00:00"},  {-3.0f, "00:00:00"}};
    std::string out;
    for (const Case& c : cases) {
        FakeTimerOfferButtonViewModel::FormatTimer(out, c.seconds);
        EXPECT_EQ(out, c.text) << c.seconds;
    }
}

TEST_F(RechargeableActionTest, OfferButtonStartsTheRestAndRestartsItWheneverItEnds) {
    engine::GameObject& go = Authored();
    engine::Text& label = go.AddComponent<engine::Text>();
    auto& button = go.AddComponent<FakeTimerOfferButtonViewModel>();
    button._rechargeableActionHandler = handler;
    button._remainingTimeOutput = &label;
    go.SetActive(true);
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"performed"});
    EXPECT_EQ(prefs().GetString(kKey), "\"2026-12-30T06:31:04+01:00\"");
    EXPECT_EQ(button.TimerText.Value(), "23:59:59");
    EXPECT_EQ(label.text, "23:59:59");

    // 86399 - 3600 = 82799 s, which is 22:59:59. The label follows the ticks, so a little over a
    // second of frames runs to let the next one arrive.
    clock.Advance(3600);
    StepSeconds(1.1);
    EXPECT_EQ(label.text, "22:59:59");

    // The rest ends in this frame and the button performs the action again at once, so Recharged
    // is followed by a second Performed and the label is back at a full rest.
    clock.Advance(kCooldown - 3600);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"performed", "recharged", "performed"}));
    EXPECT_TRUE(Resting());
    EXPECT_EQ(label.text, "23:59:59");
    EXPECT_EQ(prefs().GetString(kKey), "\"2026-12-31T06:31:03+01:00\"") << "a new time of use";

    engine().DestroyImmediate(&go);
    EXPECT_EQ(definition->Recharged.ListenerCount(), 1u);
    EXPECT_EQ(definition->CooldownTick.ListenerCount(), 1u);
}

TEST_F(RechargeableActionTest, OfferButtonOnARestingActionOnlyShowsTheTime) {
    StoreUse(23 * 3600);
    engine::GameObject& go = Authored();
    auto& button = go.AddComponent<FakeTimerOfferButtonViewModel>();
    button._rechargeableActionHandler = handler;
    go.SetActive(true);
    Step();
    EXPECT_TRUE(events.empty());
    StepSeconds(1.0);
    EXPECT_EQ(button.TimerText.Value(), "00:59:59");
}

TEST_F(RechargeableActionTest, ReminderGetsTheReadyTimeOfEachUse) {
    auto& scheduler = Create("scheduler").AddComponent<ServiceNotificationScheduler>();
    engine::GameObject& go = Authored();
    go.AddComponent<ScheduleNotificationOnActionRecharged>();
    go.SetActive(true);
    definition->Performed.Emit();
    ASSERT_TRUE(scheduler.DailyOfferReadyTime().has_value());
    EXPECT_EQ(scheduler.DailyOfferReadyTime()->unixSeconds, kStart.unixSeconds + kCooldown);
    EXPECT_EQ(scheduler.DailyOfferReadyTimestamp.Value(),
              static_cast<int32_t>(kStart.unixSeconds + 3600 + kCooldown)) << "the local reading as seconds";

    // The reminder takes only a time later than now. kStart is exactly now, so the ready time from
    // the use stays in place.
    scheduler.UpdateDailyOfferReadyTime(kStart);
    EXPECT_EQ(scheduler.DailyOfferReadyTime()->unixSeconds, kStart.unixSeconds + kCooldown) << "now is not later";

    engine().DestroyImmediate(&scheduler.gameObject());
    definition->Performed.Emit();
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "Service ServiceNotificationScheduler not registered"), 1);
    EXPECT_TRUE(prefs().HasKey(kKey)) << "the handler ran first";
}

class DailyCoins final : public AGetRewardOnActionPerformed {
public:
    int32_t GetRewardAmount() override { return 25; }
    // Pays into the inventory and then hands the currency back through the reference, which is
    // what the base class announces to the MoneyReceived listeners. The currency is dereferenced
    // here, so it has to be set before the first use.
    void ReceiveReward(const int32_t& amount, engine::Ref<Modules::Looting::LootableDefinition>& definition) override {
        Modules::Looting::ServiceInventory::Container.Resolve()->Receive(*currency, amount,
                                                                         Modules::Looting::LootTransactionReason::Other);
        definition = currency;
    }
    engine::Ref<Modules::Looting::LootableDefinition> currency;
};

TEST_F(RechargeableActionTest, RewardIsPaidAndAnnouncedOnEachUseWhileEnabled) {
    auto& inventory = Create("inventory").AddComponent<Modules::Looting::ServiceInventory>();
    auto& coins = MakeCurrency("soft");
    engine::GameObject& go = Authored();
    auto& reward = go.AddComponent<DailyCoins>();
    reward.currency = &coins;
    go.SetActive(true);
    std::vector<const Modules::Looting::LootableDefinition*> announced;
    reward.MoneyReceived().AddListener(engine::Listener<void(const engine::Ref<Modules::Looting::LootableDefinition>&)>::Fn(
        [&](const engine::Ref<Modules::Looting::LootableDefinition>& d) { announced.push_back(d.Get()); }));
    EXPECT_EQ(reward.ActionDefinition(), definition.get());

    definition->Performed.Emit();
    EXPECT_EQ(inventory.GetAmount(coins), 25);
    EXPECT_EQ(announced, std::vector<const Modules::Looting::LootableDefinition*>{&coins});
    // A disabled reward pays nothing for the next use, so the amount stays at 25 and does not
    // become 50.
    reward.SetEnabled(false);
    definition->Performed.Emit();
    EXPECT_EQ(inventory.GetAmount(coins), 25);
}

}  // namespace
