#pragma once
// At a dirty-clothes basket: hands in the top carried item the basket allows.
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "Modules/CustomerSystem/Dispatching/BatchDirtyClothes.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryConveyorServiceUse : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 15;

    explicit SCustomerLaundryConveyorServiceUse(Dispatching::BatchDirtyClothes* target = nullptr) : Target(target) {}

    engine::Ref<Dispatching::BatchDirtyClothes> Target;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
