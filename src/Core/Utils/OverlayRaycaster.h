#pragma once
// The raycaster of overlay canvases: a graphic raycaster of its own name, for content that
// tells the two apart.
#include "engine/UI/GraphicRaycaster.h"

namespace Core::Utils {

class OverlayRaycaster : public engine::GraphicRaycaster {};

}  // namespace Core::Utils
