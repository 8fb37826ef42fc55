#pragma once
// An authored float range; rolls include both ends (the engine's float range).
#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/Random.h"

namespace Core::Utils {

struct FloatRange {
    float min = 0;
    float max = 0;

    FloatRange() = default;
    FloatRange(float a, float b) : min(std::min(a, b)), max(std::max(a, b)) {}

    // min <= x <= max, from the engine's random source.
    float Roll() const { return engine::Random::Range(min, max); }

    void Fields(engine::FieldVisitor& v) {
        v.Field("min", min);
        v.Field("max", max);
    }
    bool operator==(const FloatRange&) const = default;
};

}  // namespace Core::Utils
