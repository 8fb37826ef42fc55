#pragma once
// An inclusive range test with an invert flag. The bounds are used as authored, never reordered:
// min > max contains nothing (everything when inverted).
#include "engine/FieldVisitor.h"

namespace Core::Utils {

template <class T>
struct ComparisonRange {
    T min{};
    T max{};
    bool invert = false;

    bool Contains(const T& value) const { return (value >= min && value <= max) != invert; }

    void Fields(engine::FieldVisitor& v) {
        v.Field("min", min);
        v.Field("max", max);
        v.Field("invert", invert);
    }
    bool operator==(const ComparisonRange&) const = default;
};

}  // namespace Core::Utils
