/*
 * Passes the moment an action becomes ready to the notification scheduler. OnEnable finds the
 * definition through a provider on the same object and listens to Performed; OnActionPerformed
 * turns the remaining time into an absolute time. Uses made while the component is disabled are
 * not passed on.
 */
#include "Modules/RechargeableActions/ScheduleNotificationOnActionRecharged.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::RechargeableActions::ScheduleNotificationOnActionRecharged,
                          "ScheduleNotificationOnActionRecharged");

namespace Modules::RechargeableActions {

Notifications::ServiceNotificationScheduler& ScheduleNotificationOnActionRecharged::Scheduler() {
    return *Notifications::ServiceNotificationScheduler::Container.Resolve();
}

RechargeableActionDefinition* ScheduleNotificationOnActionRecharged::ActionDefinition() {
    // Looked up until a provider is found, then kept.
    if (!_actionProvider) _actionProvider.Reset(GetComponent<IRechargeableActionProvider>());
    IRechargeableActionProvider* provider = _actionProvider.Get();
    return provider ? provider->ActionDefinition() : nullptr;
}

void ScheduleNotificationOnActionRecharged::OnEnable() {
    RechargeableActionDefinition* definition = ActionDefinition();
    if (!definition) return;
    definition->Performed.AddListener<&ScheduleNotificationOnActionRecharged::OnActionPerformed>(this);
    _listened.Reset(definition);
}

void ScheduleNotificationOnActionRecharged::OnDisable() {
    // Unsubscribes from the definition that OnEnable used, without asking the provider again.
    if (RechargeableActionDefinition* definition = _listened.Get())
        definition->Performed.RemoveListener<&ScheduleNotificationOnActionRecharged::OnActionPerformed>(this);
    _listened.Reset();
}

void ScheduleNotificationOnActionRecharged::OnActionPerformed() {
    RechargeableActionDefinition* definition = _listened.Get();
    if (!definition) return;
    engine::WallTime ready = engine::Engine::Current().clock().Now();
    // Relies on the handler having set RemainingTime earlier in the same emission; otherwise the
    // value from before this use would be read.
    const double ms = std::round(static_cast<double>(definition->RemainingTime.Value()) * 1000.0);
    // Rounding to milliseconds absorbs float error before the fraction is cut: 1.9996 s adds 2 s,
    // while 1.5 s adds 1 s.
    ready.unixSeconds += static_cast<int64_t>(std::floor(ms / 1000.0));
    Scheduler().UpdateDailyOfferReadyTime(ready);
}

}  // namespace Modules::RechargeableActions
