#pragma once
// The reminder scheduler, a single service of the locator. For now it only keeps the ready time
// of the daily offer it is handed: a time not later than now is ignored, a later one becomes
// DailyOfferReadyTimestamp (whole seconds of the local clock reading, Helper::ToIntegerTimestamp)
// and DailyOfferReadyTime. The passive-income ready time is kept the same way and its stamp is
// stored under "PushTimePassiveIncome". Nothing is scheduled on the device yet.
#include <cstdint>
#include <optional>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/Clock.h"

namespace Modules::Notifications {

class ServiceNotificationScheduler : public Core::MVVM::ZelBehaviour {
public:
    static Core::DependencyManagement::SingleContainer<ServiceNotificationScheduler>& Container;

    static constexpr const char* kPassiveIncomeKey = "PushTimePassiveIncome";

    Core::MVVM::ObservableData<int32_t> DailyOfferReadyTimestamp{0};
    Core::MVVM::ObservableData<int32_t> PassiveIncomeReadyTimestamp{0};

    void Awake() override;
    void OnDestroy() override;

    // The local date and time at which the daily offer is ready again.
    void UpdateDailyOfferReadyTime(engine::WallTime time);
    const std::optional<engine::WallTime>& DailyOfferReadyTime() const { return _dailyOfferReadyTime; }
    // The local date and time at which a restaurant's passive income is full.
    void UpdatePassiveIncomeReadyTime(engine::WallTime time);

private:
    std::optional<engine::WallTime> _dailyOfferReadyTime;
};

}  // namespace Modules::Notifications
