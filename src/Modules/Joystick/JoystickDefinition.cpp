/*
 * Routes each command to the topmost live listener of a stack, and precedes each Register or
 * Release with a Release command to the current top. Both calls also point the on-screen surface
 * at this asset.
 */
#include "Modules/Joystick/JoystickDefinition.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::Joystick::JoystickDefinition, "JoystickDefinition");

namespace Modules::Joystick {

void JoystickDefinition::SendCommandToListener(const CommandJoystick& command) {
    // A listener whose receiver died is dropped; the one below it hears the command.
    JoystickListener top;
    while (Listeners.TryTop(top)) {
        if (top.IsAlive()) {
            top(command);
            return;
        }
        Listeners.Pop();
    }
}

ServiceJoystick* JoystickDefinition::Surface() {
    if (!prefab.IsAlive()) return nullptr;
    ServiceJoystick& surface = Instance();
    surface.Init(*this);
    return &surface;
}

void JoystickDefinition::Register(const JoystickListener& listener) {
    // Goes out before the push, while the old top can still hear it; afterwards the command would
    // reach the new listener instead.
    SendCommandToListener(_commandUp);
    Surface();
    Listeners.Push(listener);
}

void JoystickDefinition::Release(const JoystickListener& listener) {
    // The command goes to the top listener even when the entry being removed sits lower in the
    // stack.
    SendCommandToListener(_commandUp);
    Surface();
    Listeners.Remove(listener);
}

}  // namespace Modules::Joystick
