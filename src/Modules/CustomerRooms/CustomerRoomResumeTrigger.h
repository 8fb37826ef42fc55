#pragma once
// The resume zone of a room: holding it while the room is stopped resumes the room.
#include "Core/MVVM/ObservableData.h"
#include "Modules/CustomerRooms/ADurationTrigger.h"
#include "Modules/CustomerRooms/Interfaces/ICustomerRoom.h"
#include "engine/Object.h"

namespace Modules::CustomerRooms {

class CustomerRoomResumeTrigger : public ADurationTrigger {
public:
    // The nearest room on this object or a parent, looked up once; null when it is gone.
    Interfaces::ICustomerRoom* CustomerRoom();
    ::Core::MVVM::ObservableData<bool>* IsRoomStopped();
    ::Core::MVVM::ObservableData<bool>* IsRoomInProgress();
    ::Core::MVVM::ObservableData<bool>* IsRoomReserved();

    void Properties(::Core::MVVM::PropertyVisitor& v) override;

protected:
    bool CanProgress() override;
    void OnComplete() override;

private:
    bool _looked = false;
    Interfaces::ICustomerRoom* _room = nullptr;
    engine::Ref<engine::Object> _roomObject;  // the room's liveness
};

}  // namespace Modules::CustomerRooms
