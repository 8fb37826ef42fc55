#pragma once
// The world axis-aligned box of any shape collider. Zones of every kind (trigger zones, toggles,
// look and zoom areas) are such a box tested against one point.
#include "engine/Bounds.h"
#include "engine/Collider.h"

namespace Core::Utils {

// False (and `out` untouched) for a collider of no known shape.
bool ColliderBounds(const engine::Collider& collider, engine::Bounds& out);

}  // namespace Core::Utils
