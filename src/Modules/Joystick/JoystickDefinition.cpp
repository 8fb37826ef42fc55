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

void JoystickDefinition::Register(const JoystickListener& listener) {
    SendCommandToListener(_commandUp);
    Listeners.Push(listener);
}

void JoystickDefinition::Release(const JoystickListener& listener) {
    SendCommandToListener(_commandUp);
    Listeners.Remove(listener);
}

}  // namespace Modules::Joystick
