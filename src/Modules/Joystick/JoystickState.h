#pragma once
// The phase of a joystick command.
#include <cstdint>

namespace Modules::Joystick {

enum class JoystickState : int32_t { Press = 0, Move = 1, Release = 2 };

}  // namespace Modules::Joystick
