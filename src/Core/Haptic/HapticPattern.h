/*
 * Defines the pattern values and the table that gives each its name. The two lists are kept by
 * hand, so a new pattern needs an entry in both and a case in ServiceZelHaptic::Pattern, which
 * throws for values it does not list.
 */
#pragma once
// The seven haptic patterns the game plays.
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace Core::Haptic {

enum class HapticPattern : int32_t {
    Light = 0,
    Medium = 1,
    Heavy = 2,
    Selection = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
};

}  // namespace Core::Haptic

template <>
struct engine::EnumNames<Core::Haptic::HapticPattern> {
    static constexpr EnumName values[] = {{"Light", 0},   {"Medium", 1},  {"Heavy", 2},  {"Selection", 3},
                                          {"Success", 4}, {"Warning", 5}, {"Failure", 6}};
};
