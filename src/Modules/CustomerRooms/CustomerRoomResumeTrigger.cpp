/*
 * Lets a completed hold resume a stopped room. The room is looked up once, CanProgress lets time
 * count only while it is stopped, and OnComplete clears IsStopped, to which the room's own
 * listeners react.
 */
#include "Modules/CustomerRooms/CustomerRoomResumeTrigger.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CustomerRooms::CustomerRoomResumeTrigger, "CustomerRoomResumeTrigger");

namespace Modules::CustomerRooms {

Interfaces::ICustomerRoom* CustomerRoomResumeTrigger::CustomerRoom() {
    if (!_looked) {
        // Set before the search, so a failed one is not repeated either; the trigger has to sit on
        // or below its room by the first call. The nearest room going up wins.
        _looked = true;
        for (engine::Transform* t = &Tf(); t && !_room; t = t->parent()) {
            for (engine::Component* c : t->gameObject().GetComponents<engine::Component>()) {
                if (auto* room = dynamic_cast<Interfaces::ICustomerRoom*>(c)) {
                    _room = room;
                    _roomObject = c;
                    break;
                }
            }
        }
    }
    // The plain interface pointer cannot tell that its room was destroyed, so the Ref to the same
    // component is asked each time.
    return _roomObject.Get() ? _room : nullptr;
}

::Core::MVVM::ObservableData<bool>* CustomerRoomResumeTrigger::IsRoomStopped() {
    Interfaces::ICustomerRoom* room = CustomerRoom();
    return room ? &room->IsStopped : nullptr;
}
::Core::MVVM::ObservableData<bool>* CustomerRoomResumeTrigger::IsRoomInProgress() {
    Interfaces::ICustomerRoom* room = CustomerRoom();
    return room ? &room->InProgress : nullptr;
}
::Core::MVVM::ObservableData<bool>* CustomerRoomResumeTrigger::IsRoomReserved() {
    Interfaces::ICustomerRoom* room = CustomerRoom();
    return room ? &room->IsReserved : nullptr;
}

void CustomerRoomResumeTrigger::Properties(::Core::MVVM::PropertyVisitor& v) {
    ADurationTrigger::Properties(v);
    v.Property("IsRoomStopped", IsRoomStopped());
    v.Property("IsRoomInProgress", IsRoomInProgress());
    v.Property("IsRoomReserved", IsRoomReserved());
}

bool CustomerRoomResumeTrigger::CanProgress() {
    Interfaces::ICustomerRoom* room = CustomerRoom();
    return room && room->IsStopped.Value();
}

void CustomerRoomResumeTrigger::OnComplete() {
    // This also makes CanProgress false, so an actor who stays inside does not begin another hold.
    if (Interfaces::ICustomerRoom* room = CustomerRoom()) room->IsStopped.SetValue(false);
}

}  // namespace Modules::CustomerRooms
