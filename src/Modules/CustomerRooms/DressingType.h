#pragma once
// What customers do at a fitting dispatcher's rooms.
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace Modules::CustomerRooms {

enum class DressingType : int32_t { Dress = 0, Undress = 1 };

}  // namespace Modules::CustomerRooms

template <>
struct engine::EnumNames<Modules::CustomerRooms::DressingType> {
    static constexpr EnumName values[] = {{"Dress", 0}, {"Undress", 1}};
};
