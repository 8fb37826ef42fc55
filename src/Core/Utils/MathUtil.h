#pragma once
// Range tests and progress ratios.
//   InRange: min(a, b) <= value <= max(a, b), both ends included, bounds in either order; integer
//   bounds are compared as floats.
//   Progress01(a, b): 1 when b == 0, else a / b in float arithmetic clamped to [0, 1].
#include <glm/glm.hpp>

namespace Core::Utils {

struct MathUtil {
    static bool InRange(float value, float a, float b);
    static bool InRange(float value, glm::vec2 range) { return InRange(value, range.x, range.y); }
    static bool InRange(float value, glm::ivec2 range) {
        return InRange(value, static_cast<float>(range.x), static_cast<float>(range.y));
    }

    static float Progress01(float a, float b);
    static float Progress01(int a, int b) { return Progress01(static_cast<float>(a), static_cast<float>(b)); }
    static float Progress01(glm::vec2 pair) { return Progress01(pair.x, pair.y); }
    static float Progress01(glm::ivec2 pair) { return Progress01(pair.x, pair.y); }
};

}  // namespace Core::Utils
