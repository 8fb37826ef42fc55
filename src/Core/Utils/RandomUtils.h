#pragma once
// Random picks from two-value ranges, on the engine's random source. Both ends are possible in
// both forms: floats through the engine's closed float range, integers by widening the half-open
// integer range by one.
#include <iterator>

#include <glm/glm.hpp>

#include "engine/Random.h"

namespace Core::Utils {

struct RandomUtils {
    // Between v.x and v.y, both included.
    static float RandomFloat(glm::vec2 v);
    static float RandomFloat(float a, float b);
    // v.x <= n <= v.y.
    static int RandomInt(glm::ivec2 v);

    // One of the items that qualify, each as likely, with a single draw (none when none
    // qualifies, and then nothing is drawn). Null when none does.
    template <class R, class Qualifies>
    static auto* PickQualifying(R& items, Qualifies&& qualifies) {
        decltype(&*std::begin(items)) picked = nullptr;
        int count = 0;
        for (auto& item : items)
            if (qualifies(item)) ++count;
        if (count == 0) return picked;
        int drawn = engine::Random::Range(0, count);
        for (auto& item : items) {
            if (!qualifies(item)) continue;
            if (drawn-- == 0) return picked = &item;
        }
        return picked;
    }
};

}  // namespace Core::Utils
