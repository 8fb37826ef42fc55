#pragma once
// Random picks from two-value ranges, on the engine's random source. Both ends are possible in
// both forms: floats through the engine's closed float range, integers by widening the half-open
// integer range by one.
#include <glm/glm.hpp>

namespace Core::Utils {

struct RandomUtils {
    // Between v.x and v.y, both included.
    static float RandomFloat(glm::vec2 v);
    static float RandomFloat(float a, float b);
    // v.x <= n <= v.y.
    static int RandomInt(glm::ivec2 v);
};

}  // namespace Core::Utils
