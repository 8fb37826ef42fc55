#include "Modules/Notifications/ServiceNotificationScheduler.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/Helper.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Notifications::ServiceNotificationScheduler, "ServiceNotificationScheduler");

namespace Modules::Notifications {

Core::DependencyManagement::SingleContainer<ServiceNotificationScheduler>& ServiceNotificationScheduler::Container =
    Core::DependencyManagement::ZelLocator::Single<ServiceNotificationScheduler>();

void ServiceNotificationScheduler::Awake() { Container.Attach(this); }

void ServiceNotificationScheduler::OnDestroy() { Container.Detach(this); }

void ServiceNotificationScheduler::UpdateDailyOfferReadyTime(engine::WallTime time) {
    if (time.unixSeconds <= engine::Engine::Current().clock().Now().unixSeconds) return;
    _dailyOfferReadyTime = time;
    DailyOfferReadyTimestamp.SetValue(Core::Utils::Helper::ToIntegerTimestamp(time));
}

}  // namespace Modules::Notifications

namespace Modules::Notifications {

void ServiceNotificationScheduler::UpdatePassiveIncomeReadyTime(engine::WallTime time) {
    engine::Engine& engine = engine::Engine::Current();
    if (time.unixSeconds <= engine.clock().Now().unixSeconds) return;
    const int32_t stamp = Core::Utils::Helper::ToIntegerTimestamp(time);
    PassiveIncomeReadyTimestamp.SetValue(stamp);
    engine.preferences().SetInt(kPassiveIncomeKey, stamp);
}

}  // namespace Modules::Notifications
