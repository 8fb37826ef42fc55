#pragma once
// How the purchase popup decides past its first showing: by a chance, or on every second count.
#include <cstdint>

#include "engine/FieldVisitor.h"

enum class ShowPopupChanceType : int32_t { Custom = 0, EverySecond = 1 };

template <>
struct engine::EnumNames<ShowPopupChanceType> {
    static constexpr EnumName values[] = {{"Custom", 0}, {"EverySecond", 1}};
};
