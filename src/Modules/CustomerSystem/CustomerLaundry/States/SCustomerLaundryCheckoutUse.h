#pragma once
// Standing at the counter while the sale runs; pays the bill onto its coin stack when it ends.
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "Modules/CustomerSystem/ModelCashbox.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryCheckoutUse : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 30;

    explicit SCustomerLaundryCheckoutUse(ModelCashbox* target = nullptr) : Target(target) {}

    engine::Ref<ModelCashbox> Target;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
