/*
 * Turns two stored ready times into platform reminders by rebuilding the whole set instead of
 * editing single entries. Awake binds the stamps to preferences, Start subscribes to them and
 * makes a pass of its own, and from then on a changed stamp leads through OnStampChanged to
 * Reschedule. The message is picked once per reminder, before the loop over the providers, so they
 * all get the same text.
 */
#include "Modules/Notifications/ServiceNotificationScheduler.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/ObservableUtils.h"
#include "Core/Utils/Helper.h"
#include "Modules/Notifications/ANotificationProvider.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Notifications::ServiceNotificationScheduler, "ServiceNotificationScheduler");

namespace Modules::Notifications {

Core::DependencyManagement::SingleContainer<ServiceNotificationScheduler>& ServiceNotificationScheduler::Container =
    Core::DependencyManagement::ZelLocator::Single<ServiceNotificationScheduler>();

void ServiceNotificationScheduler::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("nextLaunchHours", nextLaunchHours);
    v.Field("nextLaunchTitle", nextLaunchTitle);
    v.Field("dailyOfferTitle", dailyOfferTitle);
    v.Field("passiveIncomeTitle", passiveIncomeTitle);
    v.Field("nextLaunchMessageVariants", nextLaunchMessageVariants);
    v.Field("dailyOfferMessageVariants", dailyOfferMessageVariants);
    v.Field("passiveIncomeMessageVariants", passiveIncomeMessageVariants);
}

void ServiceNotificationScheduler::Awake() {
    Container.Attach(this);
    // With the same seed and the same sequence of reminders, the same variants are picked.
    _random.InitState(engine::Engine::Current().options().seed);
    // Connected this early so a ready time handed before the first frame is stored, not
    // overwritten by the stored one.
    Core::MVVM::ObservableUtils::ConnectPref(DailyOfferReadyTimestamp, kDailyOfferKey, 0);
    Core::MVVM::ObservableUtils::ConnectPref(PassiveIncomeReadyTimestamp, kPassiveIncomeKey, 0);
}

void ServiceNotificationScheduler::Start() {
    // Both subscriptions and the call below lead to Reschedule. Repeating it leaves no duplicates,
    // since each pass starts by clearing the providers.
    DailyOfferReadyTimestamp.AddListener<&ServiceNotificationScheduler::OnStampChanged>(this);
    PassiveIncomeReadyTimestamp.AddListener<&ServiceNotificationScheduler::OnStampChanged>(this);
    _connected = true;
    Reschedule();
}

void ServiceNotificationScheduler::OnDestroy() {
    // The object can be destroyed before Start has run, and then there are no listeners to remove.
    if (_connected) {
        DailyOfferReadyTimestamp.RemoveListener<&ServiceNotificationScheduler::OnStampChanged>(this);
        PassiveIncomeReadyTimestamp.RemoveListener<&ServiceNotificationScheduler::OnStampChanged>(this);
    }
    Container.Detach(this);
}

bool ServiceNotificationScheduler::IsLaterThanNow(engine::WallTime time) {
    // Compares instants, so the UTC offset plays no part. A time equal to the present second
    // counts as not later.
    return time.unixSeconds > engine::Engine::Current().clock().Now().unixSeconds;
}

void ServiceNotificationScheduler::UpdateDailyOfferReadyTime(engine::WallTime time) {
    if (!IsLaterThanNow(time)) return;
    // Set before the stamp, so a listener run by SetValue already reads the new time. It is not
    // filled from the stored stamp: it stays empty until an update is accepted in this run.
    _dailyOfferReadyTime = time;
    DailyOfferReadyTimestamp.SetValue(Core::Utils::Helper::ToIntegerTimestamp(time));
}

void ServiceNotificationScheduler::UpdatePassiveIncomeReadyTime(engine::WallTime time) {
    if (!IsLaterThanNow(time)) return;
    PassiveIncomeReadyTimestamp.SetValue(Core::Utils::Helper::ToIntegerTimestamp(time));
}

void ServiceNotificationScheduler::Reschedule() {
    for (ANotificationProvider* provider : ANotificationProvider::Providers()) provider->Clear();
    // Read once, so that both stamps are judged against the same moment.
    const engine::WallTime now = engine::Engine::Current().clock().Now();
    engine::WallTime nextLaunch = now;
    // Widened before multiplying, so a large hour count can't overflow 32 bits. 12 hours add 43200
    // seconds.
    nextLaunch.unixSeconds += static_cast<int64_t>(nextLaunchHours) * 3600;
    ScheduleOnEveryProvider(nextLaunchTitle, PickMessage(NextLaunch), nextLaunch);
    ScheduleStamp(DailyOfferReadyTimestamp.Value(), now, DailyOffer);
    ScheduleStamp(PassiveIncomeReadyTimestamp.Value(), now, PassiveIncome);
}

void ServiceNotificationScheduler::ScheduleStamp(int32_t stamp, engine::WallTime now, Reminder reminder) {
    // The stamp is a local reading; compared in 64 bits with now's.
    const int64_t nowLocal = engine::LocalSecondsAsUtc(now);
    // The default stamp 0 ends here, so a ready time that was never set gives no reminder. With
    // now at instant 1000000 and an offset of 7200, nowLocal is 1007200: a stamp of 1007200 is
    // dropped, while 1007201 is scheduled for instant 1000001.
    if (static_cast<int64_t>(stamp) <= nowLocal) return;
    // Back to an instant with the present offset, the clock that wrote it.
    const engine::WallTime at{static_cast<int64_t>(stamp) - now.utcOffsetSeconds, now.utcOffsetSeconds};
    const engine::LocalizedString& title = reminder == DailyOffer ? dailyOfferTitle : passiveIncomeTitle;
    ScheduleOnEveryProvider(title, PickMessage(reminder), at);
}

std::string ServiceNotificationScheduler::PickMessage(Reminder reminder) {
    const std::vector<engine::LocalizedString>& variants = reminder == NextLaunch   ? nextLaunchMessageVariants
                                                           : reminder == DailyOffer ? dailyOfferMessageVariants
                                                                                    : passiveIncomeMessageVariants;
    if (variants.empty()) {
        static constexpr const char* kNames[] = {"next launch", "daily offer", "passive income"};
        // One warning per kind of reminder, however often Reschedule runs. Both arrays are indexed
        // by the enum's value, so their order and size must follow Reminder.
        if (!_warnedNoVariants[reminder])
            engine::Log::Warning(std::string("ServiceNotificationScheduler: no ") + kNames[reminder] +
                                     " message variants, the reminder has no message",
                                 this);
        _warnedNoVariants[reminder] = true;
        // The caller still schedules the reminder, with its title and an empty message.
        return {};
    }
    // A single variant uses up no random draw. The indexing below relies on Range leaving out its
    // upper bound.
    const int index = variants.size() == 1 ? 0 : _random.Range(0, static_cast<int>(variants.size()));
    return variants[static_cast<size_t>(index)].GetLocalizedString();
}

void ServiceNotificationScheduler::ScheduleOnEveryProvider(const engine::LocalizedString& title, const std::string& message,
                                                           engine::WallTime time) {
    for (ANotificationProvider* provider : ANotificationProvider::Providers())
        provider->Schedule(title.GetLocalizedString(), message, time);
}

}  // namespace Modules::Notifications
