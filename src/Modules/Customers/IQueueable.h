#pragma once
// A walker that can stand in a queue: its transform (the queue's position test point) and its
// navigation agent (whose stopping distance sets the arrival radius). Components implementing
// it answer Tf with ZelBehaviour's own.
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Transform.h"

namespace Modules::Customers {

class IQueueable {
public:
    virtual ~IQueueable() = default;
    virtual engine::Transform& Tf() = 0;
    // None when the walker has no agent (its stopping distance then counts as 0).
    virtual engine::NavMeshAgent* Agent() = 0;
};

}  // namespace Modules::Customers
