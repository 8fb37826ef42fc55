/*
 * Turns trigger signals into a visibility flag: a signal reaching CommandTrigger runs OnTrigger,
 * which writes BubbleVisible for bound views to read.
 */
#include "Modules/TriggerSystem/VMTriggerBubble.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::TriggerSystem::VMTriggerBubble, "VMTriggerBubble");

namespace Modules::TriggerSystem {

void VMTriggerBubble::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("BubbleVisible", BubbleVisible);
    v.Property("CommandTrigger", CommandTrigger);
}

void VMTriggerBubble::Awake() { CommandTrigger.AddListener<&VMTriggerBubble::OnTrigger>(this); }
// The listener was registered with this object's pointer, so it has to leave the command before
// the object goes.
void VMTriggerBubble::OnDestroy() { CommandTrigger.RemoveListener<&VMTriggerBubble::OnTrigger>(this); }

void VMTriggerBubble::OnTrigger(const SignalTrigger& signal) {
    if (signal.State() == TriggerState::Enter) BubbleVisible.SetValue(true);
    else if (signal.State() == TriggerState::Exit) BubbleVisible.SetValue(false);
}

}  // namespace Modules::TriggerSystem
