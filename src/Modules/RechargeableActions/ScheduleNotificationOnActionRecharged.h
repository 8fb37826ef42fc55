#pragma once
// Tells the reminder scheduler when the action will be ready again: while enabled, each use hands
// it now + the action's remaining time. It subscribes when enabled, after the handler (which
// subscribes when created) has set the remaining time to the full cooldown.
#include "Modules/Notifications/ServiceNotificationScheduler.h"
#include "Modules/RechargeableActions/IRechargeableActionProvider.h"
#include "Modules/RechargeableActions/RechargeableActionDefinition.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Modules::RechargeableActions {

class ScheduleNotificationOnActionRecharged : public engine::Behaviour {
public:
    // The registered scheduler; throws "Service ServiceNotificationScheduler not registered".
    static Notifications::ServiceNotificationScheduler& Scheduler();

    void OnEnable() override;
    void OnDisable() override;

    void OnActionPerformed();

private:
    RechargeableActionDefinition* ActionDefinition();

    engine::Ref<IRechargeableActionProvider> _actionProvider;
    engine::Ref<RechargeableActionDefinition> _listened;
};

}  // namespace Modules::RechargeableActions
