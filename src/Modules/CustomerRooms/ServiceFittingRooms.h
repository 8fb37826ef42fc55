/*
 * Narrows the shared room service to fitting rooms whose type equals a serialized filter.
 */
#pragma once
// Marks the fitting rooms of one type.
#include "Modules/CustomerRooms/AServiceCustomerRooms.h"
#include "Modules/CustomerRooms/FittingRoom.h"
#include "Modules/CustomerRooms/FittingRoomType.h"

namespace Modules::CustomerRooms {

class ServiceFittingRooms : public AServiceCustomerRooms<FittingRoom> {
public:
    FittingRoomType _filter = FittingRoomType::Outwear;

    void Fields(engine::FieldVisitor& v) override {
        AServiceCustomerRooms::Fields(v);
        v.Field("_filter", _filter);
    }

protected:
    // An exact match: a service left at the default Outwear refuses a Shoes room.
    bool RoomFilter(FittingRoom& room) override { return room.Type() == _filter; }
};

}  // namespace Modules::CustomerRooms
