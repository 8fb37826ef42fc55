#pragma once
// The base of the shop customer's states. A state's per-frame step does nothing unless it is
// overridden; states move on with ChangeTo, which hands over the customer's reused object of the
// next type (see VMCustomerShop).
#include <utility>

#include "Core/StateMachine/AState.h"
#include "Modules/CustomerSystem/CustomerShop/VMCustomerShop.h"
#include "engine/Transform.h"

namespace Modules::CustomerSystem::CustomerShop::States {

class SCustomerShopAbstract : public ::Core::StateMachine::AState<VMCustomerShop, SCustomerShopAbstract> {
public:
    virtual void Tick() {}

protected:
    template <class S, class... Args>
    void ChangeTo(Args&&... args) {
        ChangeState(Subject().template Reuse<S>(std::forward<Args>(args)...));
    }
    // The goal is the transform's pose, walking (no warp, agent on).
    void GoTo(const engine::Transform& target, bool warp = false);
    bool Arrived(const engine::Transform& target, float radius = 0.1f) const;
    // Warns (once per customer and cause) and walks to an exit.
    void GiveUp(VMCustomerShop::GiveUp cause, const char* message);
};

}  // namespace Modules::CustomerSystem::CustomerShop::States
