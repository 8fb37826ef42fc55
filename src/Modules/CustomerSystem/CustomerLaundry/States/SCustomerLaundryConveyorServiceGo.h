/*
 * The leg between the basket line and handing clothes in, aimed at the one basket given at
 * construction.
 */
#pragma once
// Walking to a dirty-clothes basket (always free, never reserved).
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "Modules/CustomerSystem/Dispatching/BatchDirtyClothes.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryConveyorServiceGo : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 14;

    explicit SCustomerLaundryConveyorServiceGo(Dispatching::BatchDirtyClothes* target = nullptr) : Target(target) {}

    engine::Ref<Dispatching::BatchDirtyClothes> Target;

    // The base's EnterWalk takes reserve as true by default, so a walk to a basket through it has
    // to pass false.
    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
