#pragma once
// A restaurant's state on the map.
#include <cstdint>

namespace Modules::LevelsMap {

enum class CafeStatus : int32_t { Locked = 0, Unlocked = 1, UnlockedAndSelected = 2 };

}  // namespace Modules::LevelsMap
