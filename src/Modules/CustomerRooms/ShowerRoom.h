#pragma once
// A shower. A room marked to stop completes the current service, then stays stopped until the
// player resumes it.
#include "Modules/CustomerRooms/ACustomerRoom.h"

namespace Modules::CustomerRooms {

class ShowerRoom : public ACustomerRoom<ShowerRoom> {
protected:
    void OnAwake() override;
    void OnDestroyOverride() override;

private:
    void OnServiceCompleted(const bool& completed);
};

}  // namespace Modules::CustomerRooms
