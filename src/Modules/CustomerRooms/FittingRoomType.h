#pragma once
// Which fitting-room service a room belongs to.
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace Modules::CustomerRooms {

enum class FittingRoomType : int32_t { Outwear = 0, Shoes = 1 };

}  // namespace Modules::CustomerRooms

template <>
struct engine::EnumNames<Modules::CustomerRooms::FittingRoomType> {
    static constexpr EnumName values[] = {{"Outwear", 0}, {"Shoes", 1}};
};
