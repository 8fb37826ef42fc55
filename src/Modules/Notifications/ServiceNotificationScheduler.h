#pragma once
// The reminder scheduler, a single service of the locator. It keeps two ready times as stored
// stamps (whole seconds of the local clock reading, Helper::ToIntegerTimestamp): the daily offer's
// under "PushTimeDailyOffer" and the passive income's under "PushTimePassiveIncome". Whenever one
// changes, and three times at start, every provider is cleared and handed the reminders again:
// the next launch (now + nextLaunchHours), and each stamp still in the future.
//
// A new ready time not later than now is ignored; a later one replaces its own stamp, earlier or
// later than the stored one (the offer taken again, income collected early). Stamps saturate at
// the 32-bit limit and are compared with now in 64 bits, so a saturated stamp never wraps into the
// past or the future.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/Clock.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/RandomGenerator.h"

namespace Modules::Notifications {

class ServiceNotificationScheduler : public Core::MVVM::ZelBehaviour {
public:
    static Core::DependencyManagement::SingleContainer<ServiceNotificationScheduler>& Container;

    static constexpr const char* kDailyOfferKey = "PushTimeDailyOffer";
    static constexpr const char* kPassiveIncomeKey = "PushTimePassiveIncome";

    int32_t nextLaunchHours = 12;
    engine::LocalizedString nextLaunchTitle;
    engine::LocalizedString dailyOfferTitle;
    engine::LocalizedString passiveIncomeTitle;
    std::vector<engine::LocalizedString> nextLaunchMessageVariants;
    std::vector<engine::LocalizedString> dailyOfferMessageVariants;
    std::vector<engine::LocalizedString> passiveIncomeMessageVariants;

    Core::MVVM::ObservableData<int32_t> DailyOfferReadyTimestamp{0};
    Core::MVVM::ObservableData<int32_t> PassiveIncomeReadyTimestamp{0};

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The local date and time at which the daily offer is ready again.
    void UpdateDailyOfferReadyTime(engine::WallTime time);
    const std::optional<engine::WallTime>& DailyOfferReadyTime() const { return _dailyOfferReadyTime; }
    // The local date and time at which a restaurant's passive income is full.
    void UpdatePassiveIncomeReadyTime(engine::WallTime time);

    // Clears every provider and schedules the reminders again.
    void Reschedule();

private:
    enum Reminder { NextLaunch = 0, DailyOffer = 1, PassiveIncome = 2 };

    void OnStampChanged(const int32_t&) { Reschedule(); }
    static bool IsLaterThanNow(engine::WallTime time);
    std::string PickMessage(Reminder reminder);
    void ScheduleOnEveryProvider(const engine::LocalizedString& title, const std::string& message, engine::WallTime time);
    void ScheduleStamp(int32_t stamp, engine::WallTime now, Reminder reminder);

    std::optional<engine::WallTime> _dailyOfferReadyTime;
    // Its own stream: reminder texts must not shift the world's random draws.
    engine::RandomGenerator _random;
    std::array<bool, 3> _warnedNoVariants{};
    bool _connected = false;
};

}  // namespace Modules::Notifications
