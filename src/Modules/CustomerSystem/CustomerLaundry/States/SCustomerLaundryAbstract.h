#pragma once
// The base of the laundry customer's states. A state's per-frame step does nothing unless it is
// overridden; states move on with ChangeTo, which hands over the customer's reused object of the
// next type (see VMCustomerLaundry).
#include <utility>

#include "Core/StateMachine/AState.h"
#include "Modules/CustomerSystem/CustomerLaundry/VMCustomerLaundry.h"
#include "engine/Transform.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryAbstract
    : public ::Core::StateMachine::AState<VMCustomerLaundry, SCustomerLaundryAbstract> {
public:
    virtual void Tick() {}

protected:
    template <class S, class... Args>
    void ChangeTo(Args&&... args) {
        ChangeState(Subject().template Reuse<S>(std::forward<Args>(args)...));
    }
    // The goal is the transform's pose, walking (no warp, agent on) unless warped.
    void GoTo(const engine::Transform& target, bool warp = false);
    bool Arrived(const engine::Transform& target, float radius = 0.1f) const;
    // Warns (once per customer and cause) and walks to an exit.
    void GiveUp(VMCustomerLaundry::GiveUp cause, const char* message);

    // The common steps of a line and of the walk to its station (defined with the states).
    template <class Go, class Station, class Dispatcher, class Filter>
    void StepLine(Dispatcher* dispatcher, Filter&& filter);
    template <class Station>
    void EnterWalk(Station* station, bool reserve = true);
    template <class Use, class Station>
    void StepWalk(Station* station, float radius, const char* gone);
    template <class Station>
    void ExitWalk(Station* station);
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
