/*
 * Declares the walking leg toward a clothes showcase, with Target shared by entry, ticking and
 * exit.
 */
#pragma once
// Walking to a clothes showcase's wait point, holding it reserved.
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "Modules/StackableShowcase/CustomerWaitPoint.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryTakeDressGo : public SCustomerLaundryAbstract {
public:
    // Index into the customer's array of reused state objects, so it must stay below kStateSlots
    // (31) and differ from its other states' slots.
    static constexpr int Slot = 23;

    explicit SCustomerLaundryTakeDressGo(StackableShowcase::CustomerWaitPoint* target = nullptr) : Target(target) {}

    engine::Ref<StackableShowcase::CustomerWaitPoint> Target;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
