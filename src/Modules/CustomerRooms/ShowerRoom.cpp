/*
 * Stops a marked shower when its service completes, by listening to its own completion flag
 * between OnAwake and OnDestroyOverride.
 */
#include "Modules/CustomerRooms/ShowerRoom.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CustomerRooms::ShowerRoom, "ShowerRoom");

namespace Modules::CustomerRooms {

void ShowerRoom::OnAwake() { IsServiceCompleted.AddListener<&ShowerRoom::OnServiceCompleted>(this); }

void ShowerRoom::OnDestroyOverride() { IsServiceCompleted.RemoveListener<&ShowerRoom::OnServiceCompleted>(this); }

void ShowerRoom::OnServiceCompleted(const bool& completed) {
    // The mark is read at completion, so one set mid-service still counts.
    if (completed && MustBeStopped.Value()) IsStopped.SetValue(true);
}

}  // namespace Modules::CustomerRooms
