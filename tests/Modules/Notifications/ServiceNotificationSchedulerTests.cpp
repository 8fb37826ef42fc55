// The reminder scheduler: the stored stamps, the reschedules through every provider, the update
// rule of a new ready time, and the phone's provider on the engine's local notifications.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Core/Utils/Helper.h"
#include "Modules/Notifications/AndroidNotificationProvider.h"
#include "Modules/Notifications/ServiceNotificationScheduler.h"
#include "engine/Clock.h"
#include "engine/LocalNotifications.h"
#include "engine/Preferences.h"
#include "support/EngineFixture.h"

namespace {

using Modules::Notifications::ANotificationProvider;
using Modules::Notifications::AndroidNotificationProvider;
using Modules::Notifications::ServiceNotificationScheduler;

// Lies below the 32-bit limit of 2,147,483,647, so stamps a few hours ahead still fit without
// saturating.
constexpr int64_t kNow = 1'800'000'000;
// One hour and not zero, so a stamp stored without its offset, or read back without removing it,
// would be wrong by 3600 seconds.
constexpr int32_t kOffset = 3600;
constexpr int64_t kHour = 3600;

// Stands in for a real provider and keeps what a phone would still have pending. Clear empties the
// list but not the counters, so scheduled shows the result of the last reschedule, while clears
// tells how many there were.
class RecordingReminders : public ANotificationProvider {
public:
    // Defaulted equality lets whole lists be compared at once. The title and the time's offset are
    // not recorded.
    struct Entry {
        std::string message;
        int64_t unixSeconds;
        bool operator==(const Entry&) const = default;
    };
    void Clear() override {
        ++clears;
        scheduled.clear();
    }
    void Schedule(const std::string&, const std::string& message, engine::WallTime time) override {
        scheduled.push_back({message, time.unixSeconds});
        ++schedules;
    }
    int clears = 0;
    int schedules = 0;
    std::vector<Entry> scheduled;
};

class SchedulerTest : public EngineTest {
protected:
    SchedulerTest() { engine().SetClock(&clock); }
    // The engine holds a pointer to the clock member. It is taken back here, before the member is
    // destroyed.
    ~SchedulerTest() override { engine().SetClock(nullptr); }

    RecordingReminders& Provider(const std::string& name = "provider") {
        return Create(name).AddComponent<RecordingReminders>();
    }
    // A scheduler with one text per reminder ("Interface" keys are missing: their text is the key).
    ServiceNotificationScheduler& Scheduler() {
        engine::GameObject& go = Create("scheduler");
        // Inactive while the texts are filled in, since the first reschedule comes with the start
        // and would otherwise find no variants.
        go.SetActive(false);
        auto& s = go.AddComponent<ServiceNotificationScheduler>();
        s.nextLaunchTitle = {"Interface", "reminder"};
        s.nextLaunchMessageVariants = {{"Interface", "next"}};
        s.dailyOfferMessageVariants = {{"Interface", "offer"}};
        s.passiveIncomeMessageVariants = {{"Interface", "income"}};
        go.SetActive(true);
        // One frame lets the start run, so the returned scheduler has already rescheduled.
        Step();
        return s;
    }
    // Stamps hold local time in 32 bits: kNow becomes 1,800,003,600. The plain cast fits only
    // values within the range, so the saturation test doesn't use it.
    static int32_t Stamp(int64_t unixSeconds) { return static_cast<int32_t>(unixSeconds + kOffset); }

    engine::ManualClock clock{engine::WallTime{kNow, kOffset}};
};

TEST_F(SchedulerTest, AFreshSaveStoresZeroAndSchedulesTheNextLaunchOnEveryProvider) {
    auto& a = Provider("a");
    auto& b = Provider("b");
    Scheduler();
    // The fallback of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(engine().preferences().GetInt("PushTimeDailyOffer", -1), 0);
    EXPECT_EQ(engine().preferences().GetInt("PushTimePassiveIncome", -1), 0);
    for (auto* provider : {&a, &b}) {
        EXPECT_EQ(provider->clears, 3) << "two subscriptions and the start's own call";
        EXPECT_EQ(provider->scheduled, (std::vector<RecordingReminders::Entry>{{"next", kNow + 12 * kHour}}));
    }
}

TEST_F(SchedulerTest, StoredFutureStampsAreRemindedAtTheirLocalTime) {
    // Both stamps must be in the preferences before the scheduler is created, because it reads
    // them when it starts.
    engine().preferences().SetInt("PushTimeDailyOffer", Stamp(kNow + 2 * kHour));
    engine().preferences().SetInt("PushTimePassiveIncome", Stamp(kNow - 1));  // already full
    auto& provider = Provider();
    Scheduler();
    // The offer returns at kNow + 2 * kHour: the offset added for storage is taken off again. The
    // income stamp, one second in the past, gives no reminder.
    EXPECT_EQ(provider.scheduled,
              (std::vector<RecordingReminders::Entry>{{"next", kNow + 12 * kHour}, {"offer", kNow + 2 * kHour}}));
}

TEST_F(SchedulerTest, ANewReadyTimeReplacesItsOwnStampOnlyWhenLaterThanNow) {
    auto& provider = Provider();
    auto& scheduler = Scheduler();
    // The start has already cleared the provider, so later counts are taken relative to this.
    const int before = provider.clears;
    struct Case {
        int64_t at;
        int32_t expected;
        const char* why;
    };
    const Case cases[] = {
        {kNow - 10, 0, "past: ignored"},
        {kNow, 0, "equal to now: ignored"},
        {kNow + 5 * kHour, Stamp(kNow + 5 * kHour), "future: stored"},
        {kNow + 1 * kHour, Stamp(kNow + 1 * kHour), "an earlier future time replaces a later stamp"},
        {kNow + 3 * kHour, Stamp(kNow + 3 * kHour), "and a later one an earlier stamp"},
    };
    for (const Case& c : cases) {
        // The rule compares with the clock and not with the stored stamp, which is why one hour
        // ahead can replace five hours ahead.
        scheduler.UpdatePassiveIncomeReadyTime(engine::WallTime{c.at, kOffset});
        EXPECT_EQ(scheduler.PassiveIncomeReadyTimestamp.Value(), c.expected) << c.why;
        EXPECT_EQ(engine().preferences().GetInt("PushTimePassiveIncome", -1), c.expected) << c.why;
    }
    EXPECT_EQ(scheduler.DailyOfferReadyTimestamp.Value(), 0) << "each reminder keeps its own stamp";
    // Of the five cases two are ignored and three store a new stamp.
    EXPECT_EQ(provider.clears, before + 3) << "one reschedule per change";
    scheduler.UpdatePassiveIncomeReadyTime(engine::WallTime{kNow + 3 * kHour, kOffset});
    EXPECT_EQ(provider.clears, before + 3) << "the same stamp changes nothing";
    EXPECT_EQ(provider.scheduled, (std::vector<RecordingReminders::Entry>{{"next", kNow + 12 * kHour},
                                                                         {"income", kNow + 3 * kHour}}));
}

TEST_F(SchedulerTest, SaturatedStampsNeverWrap) {
    auto& provider = Provider();
    auto& scheduler = Scheduler();
    // Far beyond 2038: the stamp saturates and still reads as the future.
    scheduler.UpdateDailyOfferReadyTime(engine::WallTime{int64_t{1} << 40, kOffset});
    // 2 to the power of 40 is far above the limit, so the largest 32-bit value is stored.
    EXPECT_EQ(scheduler.DailyOfferReadyTimestamp.Value(), std::numeric_limits<int32_t>::max());
    ASSERT_EQ(provider.scheduled.size(), 2u);
    // The offset is removed in 64 bits, which gives 2,147,480,047.
    EXPECT_EQ(provider.scheduled[1].unixSeconds, int64_t{std::numeric_limits<int32_t>::max()} - kOffset);

    // A clock past the 32-bit limit: the saturated stamp is the past, not a wrapped future.
    clock.Set(engine::WallTime{int64_t{1} << 33, kOffset});
    scheduler.Reschedule();
    ASSERT_EQ(provider.scheduled.size(), 1u);
    EXPECT_EQ(provider.scheduled[0].message, "next");
}

TEST_F(SchedulerTest, ALateProviderIsReachedByTheNextReschedule) {
    auto& scheduler = Scheduler();
    auto& late = Provider("late");
    EXPECT_TRUE(late.scheduled.empty());
    // Moving the clock by a minute shows that the next launch reminder is counted from the time of
    // the reschedule, not from the start.
    clock.Advance(60);
    scheduler.UpdateDailyOfferReadyTime(engine::WallTime{kNow + kHour, kOffset});
    EXPECT_EQ(late.scheduled, (std::vector<RecordingReminders::Entry>{{"next", kNow + 60 + 12 * kHour},
                                                                     {"offer", kNow + kHour}}));
    late.gameObject().SetActive(false);
    scheduler.Reschedule();
    // The single clear came from the update above; the reschedule after disabling adds none.
    EXPECT_EQ(late.clears, 1) << "a disabled provider is left alone";
}

TEST_F(SchedulerTest, NoVariantsGiveAnEmptyMessageWarnedOnce) {
    auto& provider = Provider();
    engine::GameObject& go = Create("scheduler");
    // Added to an active object with no texts set, so every reschedule looks for a variant in an
    // empty list.
    auto& scheduler = go.AddComponent<ServiceNotificationScheduler>();
    Step();
    scheduler.Reschedule();
    ASSERT_EQ(provider.scheduled.size(), 1u);
    EXPECT_EQ(provider.scheduled[0].message, "");
    // The reschedules of the start and the explicit one all miss a variant, yet the warning comes
    // once.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no next launch message variants"), 1);
}

TEST_F(SchedulerTest, ThePhoneProviderSchedulesOnTheDefaultChannelOfTheEngineService) {
    engine::LocalNotifications phone;
    // Sits on another channel, so the provider's clearing must leave it alone.
    const int32_t foreign = phone.Schedule("other", "t", "m", engine::WallTime{kNow + 10, kOffset});
    Create("phone").AddComponent<AndroidNotificationProvider>();
    auto& scheduler = Scheduler();
    scheduler.UpdateDailyOfferReadyTime(engine::WallTime{kNow + kHour, kOffset});
    // The scheduler clears and schedules several times by now. One next launch entry proves that
    // earlier ones were removed.
    ASSERT_EQ(phone.Pending().size(), 3u) << "the next launch once, the offer, the other channel's";
    EXPECT_EQ(phone.Pending()[0].id, foreign);
    // Pending comes in order of time: the foreign one after 10 seconds, the offer after an hour,
    // the next launch after twelve, although the scheduler hands over the next launch first.
    EXPECT_EQ(phone.Pending()[1].channel, "default");
    EXPECT_EQ(phone.Pending()[1].message, "offer");
    EXPECT_EQ(phone.Pending()[1].time, (engine::WallTime{kNow + kHour, kOffset}));
    EXPECT_EQ(phone.Pending()[2].title, "reminder");  // missing key reads as itself
}

}  // namespace
