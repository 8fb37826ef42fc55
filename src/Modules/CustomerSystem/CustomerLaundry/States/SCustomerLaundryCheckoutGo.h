/*
 * The walk between the checkout line and the sale, aimed at one counter that is passed in when the
 * state is built.
 */
#pragma once
// Walking to a checkout counter, holding it reserved.
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "Modules/CustomerSystem/ModelCashbox.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryCheckoutGo : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 29;

    // The null default lets the state be built without a counter, so Target can be empty.
    explicit SCustomerLaundryCheckoutGo(ModelCashbox* target = nullptr) : Target(target) {}

    engine::Ref<ModelCashbox> Target;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
