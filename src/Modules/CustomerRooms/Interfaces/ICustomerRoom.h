#pragma once
// A timed service room that one customer at a time uses. The room's observables live here, so
// callers holding only the interface (the resume zone, bindings) reach them by name.
#include <cstdint>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/Transform.h"

namespace Modules::CustomerRooms::Interfaces {

class ICustomerRoom {
public:
    virtual ~ICustomerRoom() = default;

    virtual int32_t StopCount() const = 0;
    virtual engine::Transform* CustomerPoint() const = 0;
    virtual Looting::ModelLootableBatch* LootableBatch() const = 0;
    virtual Stacking::Core::VMStackableBatchMulti* GarbageBatch() const = 0;

    ::Core::MVVM::ObservableData<bool> IsReserved{false};
    ::Core::MVVM::ObservableData<bool> InProgress{false};
    ::Core::MVVM::ObservableData<bool> MustBeStopped{false};
    ::Core::MVVM::ObservableData<bool> IsStopped{false};
    ::Core::MVVM::ObservableData<bool> IsPolluted{false};
    ::Core::MVVM::ObservableData<bool> IsAvailable{false};
    ::Core::MVVM::ObservableData<bool> IsTimerEnabled{false};
    ::Core::MVVM::ObservableData<bool> IsServiceCompleted{false};
    ::Core::MVVM::ObservableData<float> Progress{0.0f};
    ::Core::MVVM::ObservableData<int32_t> PassedCustomersCount{0};
    ::Core::MVVM::ObservableCommand<> RoomPolluted;
    ::Core::MVVM::ObservableCommand<> RoomCleaned;
    ::Core::MVVM::ObservableCommand<> RoomStopped;
    ::Core::MVVM::ObservableCommand<> RoomResumed;
};

}  // namespace Modules::CustomerRooms::Interfaces
