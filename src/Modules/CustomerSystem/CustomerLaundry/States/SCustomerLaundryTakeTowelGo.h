/*
 * Declares the walking leg toward a towel showcase, built around one Target shared by entry,
 * ticking and exit.
 */
#pragma once
// Walking to a towel showcase's wait point, holding it reserved.
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "Modules/StackableShowcase/CustomerWaitPoint.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryTakeTowelGo : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 17;

    explicit SCustomerLaundryTakeTowelGo(StackableShowcase::CustomerWaitPoint* target = nullptr) : Target(target) {}

    // Reuse assigns a freshly constructed object over the old one, so a target from an earlier
    // visit does not linger here.
    engine::Ref<StackableShowcase::CustomerWaitPoint> Target;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
