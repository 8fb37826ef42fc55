#pragma once
// A place stack workers load from (a placed batch). Sources join the locator's entity set of
// IWorkerSource while enabled; workers search that set.
#include <cstdint>

#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "engine/Transform.h"

namespace Modules::StackWorker {

class VMStackWorker;

class IWorkerSource {
public:
    virtual ~IWorkerSource() = default;
    virtual void Release() = 0;
    virtual void Lock(VMStackWorker& subject) = 0;
    virtual engine::Transform& Tf() = 0;
    virtual bool IsActive() = 0;
    virtual bool IsUsed() = 0;
    virtual float Priority() = 0;
    virtual bool IsEmpty() = 0;
    virtual int32_t FreeSlots() = 0;
    // The item type the place holds most of; none when empty.
    virtual Stacking::Core::StackableDefinition* ModalDefinition() = 0;
    virtual bool TryPop(Stacking::Core::VMStackable*& result) = 0;
    virtual bool WithinRadius(const engine::Transform& subject) = 0;
};

}  // namespace Modules::StackWorker
