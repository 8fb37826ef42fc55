#pragma once
// Writes the VIP's walking share to its animator's "Movement" each frame.
#include "engine/Animation/Animator.h"
#include "engine/Object.h"

namespace Modules::VipCustomer {

class VipCustomerModel;

class VipCustomerAnimator {
public:
    VipCustomerAnimator(VipCustomerModel& customer, engine::Animator* animator);
    void OnUpdate();

private:
    engine::Ref<VipCustomerModel> _customer;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace Modules::VipCustomer
