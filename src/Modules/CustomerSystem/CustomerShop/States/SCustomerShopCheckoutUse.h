#pragma once
// Standing at the counter while the sale runs; pays the bill onto its coin stack when it ends.
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopAbstract.h"
#include "Modules/CustomerSystem/ModelCashbox.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerShop::States {

class SCustomerShopCheckoutUse : public SCustomerShopAbstract {
public:
    static constexpr int Slot = 10;

    explicit SCustomerShopCheckoutUse(ModelCashbox* target = nullptr) : Target(target) {}

    engine::Ref<ModelCashbox> Target;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerShop::States
