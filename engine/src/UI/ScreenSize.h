#pragma once
// The screen the interface lays out on, in pixels.
#include <glm/glm.hpp>

#include "engine/Rendering/Screen.h"

namespace engine::detail {

inline glm::vec2 UiScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace engine::detail
