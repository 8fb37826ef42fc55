#pragma once
// The payload of one zone event: the zone, who is in it and the phase. A small value passed by
// reference to the listeners, so an event allocates nothing; the pointers are valid during the
// emission only.
#include "Modules/TriggerSystem/TriggerState.h"

namespace Modules::TriggerSystem {

class TriggerArea;
class TriggerInvoker;

class SignalTrigger {
public:
    SignalTrigger() = default;
    SignalTrigger(TriggerArea* trigger, TriggerInvoker* invoker, TriggerState state)
        : _trigger(trigger), _invoker(invoker), _state(state) {}

    TriggerArea* Trigger() const { return _trigger; }
    TriggerInvoker* Invoker() const { return _invoker; }
    TriggerState State() const { return _state; }

private:
    TriggerArea* _trigger = nullptr;
    TriggerInvoker* _invoker = nullptr;
    TriggerState _state = TriggerState::Enter;
};

}  // namespace Modules::TriggerSystem
