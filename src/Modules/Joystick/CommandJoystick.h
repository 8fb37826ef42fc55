#pragma once
// One joystick command: its phase and the walking direction on the ground plane (x the world X
// component, y the world Z component; length 0..1).
#include <glm/vec2.hpp>

#include "Modules/Joystick/JoystickState.h"

namespace Modules::Joystick {

struct CommandJoystick {
    JoystickState state = JoystickState::Press;
    glm::vec2 value{0.0f, 0.0f};
};

}  // namespace Modules::Joystick
