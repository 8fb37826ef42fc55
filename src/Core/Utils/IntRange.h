#pragma once
// An authored integer range. Rolls follow the engine's integer range: the upper end is excluded,
// and min == max gives min. An authored min above max rolls in (max, min] (the engine's rule for
// reversed bounds); the two-value constructor always stores them in order.
#include <algorithm>
#include <cstdint>

#include "engine/FieldVisitor.h"
#include "engine/Random.h"

namespace Core::Utils {

struct IntRange {
    int32_t min = 0;
    int32_t max = 0;

    IntRange() = default;
    IntRange(int32_t a, int32_t b) : min(std::min(a, b)), max(std::max(a, b)) {}

    // min <= n < max, from the engine's random source.
    int32_t Roll() const { return engine::Random::Range(min, max); }

    void Fields(engine::FieldVisitor& v) {
        v.Field("min", min);
        v.Field("max", max);
    }
    bool operator==(const IntRange&) const = default;
};

}  // namespace Core::Utils
