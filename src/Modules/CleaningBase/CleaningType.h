#pragma once
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace Modules::CleaningBase {

// Which cleaning area a display serves.
enum class CleaningType : int32_t { Pollution = 0, LawnMowing = 1 };

}  // namespace Modules::CleaningBase

template <>
struct engine::EnumNames<Modules::CleaningBase::CleaningType> {
    static constexpr EnumName values[] = {{"Pollution", 0}, {"LawnMowing", 1}};
};
