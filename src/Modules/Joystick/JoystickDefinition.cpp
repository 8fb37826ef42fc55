#include "Modules/Joystick/JoystickDefinition.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::Joystick::JoystickDefinition, "JoystickDefinition");

namespace Modules::Joystick {

void JoystickDefinition::SendCommandToListener(const CommandJoystick& command) {
    JoystickListener top;
    if (Listeners.TryTop(top) && top.IsAlive()) top(command);
}

}  // namespace Modules::Joystick
