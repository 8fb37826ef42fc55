#include "Core/Utils/RandomUtils.h"

#include <limits>

#include "engine/Random.h"

namespace Core::Utils {

float RandomUtils::RandomFloat(glm::vec2 v) { return engine::Random::Range(v.x, v.y); }

float RandomUtils::RandomFloat(float a, float b) { return engine::Random::Range(a, b); }

int RandomUtils::RandomInt(glm::ivec2 v) {
    constexpr int kMax = std::numeric_limits<int>::max();
    if (v.y != kMax) return engine::Random::Range(v.x, v.y + 1);
    // v.y + 1 would overflow: shift the half-open range down by one instead.
    if (v.x == std::numeric_limits<int>::min()) return static_cast<int>(engine::Random::generator().NextUInt());
    return engine::Random::Range(v.x - 1, v.y) + 1;
}

}  // namespace Core::Utils
