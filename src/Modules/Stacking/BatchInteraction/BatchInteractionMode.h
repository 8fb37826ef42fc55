#pragma once
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace Modules::Stacking::BatchInteraction {

// Append: carried stack to batch. Extract: batch to carried stack.
enum class BatchInteractionMode : int32_t { Append = 0, Extract = 1 };

}  // namespace Modules::Stacking::BatchInteraction

template <>
struct engine::EnumNames<Modules::Stacking::BatchInteraction::BatchInteractionMode> {
    static constexpr EnumName values[] = {{"Append", 0}, {"Extract", 1}};
};
