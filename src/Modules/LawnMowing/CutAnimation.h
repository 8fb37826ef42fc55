#pragma once
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace Modules::LawnMowing {

// How a cut tuft goes: at once, or with its hide animation.
enum class CutAnimation : int32_t { Immediate = 0, Tween = 1 };

}  // namespace Modules::LawnMowing

template <>
struct engine::EnumNames<Modules::LawnMowing::CutAnimation> {
    static constexpr EnumName values[] = {{"Immediate", 0}, {"Tween", 1}};
};
