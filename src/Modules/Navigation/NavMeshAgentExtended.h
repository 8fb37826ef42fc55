#pragma once
// An agent behind observables: Speed, IsEnabled, Destination and UpdateRotation are applied to
// the agent on every change (the first Destination, the zero vector, is not), and Destination
// again whenever IsEnabled turns true; arrival is a straight distance of at most the react
// distance.
#include <glm/vec3.hpp>

#include "Core/MVVM/ObservableData.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::Navigation {

class NavMeshAgentExtended {
public:
    NavMeshAgentExtended(engine::NavMeshAgent& agent, float reactDistance);
    virtual ~NavMeshAgentExtended() { Dispose(); }
    NavMeshAgentExtended(const NavMeshAgentExtended&) = delete;
    NavMeshAgentExtended& operator=(const NavMeshAgentExtended&) = delete;

    engine::Ref<engine::Transform> Transform;
    Core::MVVM::ObservableData<float> Speed;
    Core::MVVM::ObservableData<bool> IsEnabled{true};
    Core::MVVM::ObservableData<glm::vec3> Destination{glm::vec3(0.0f)};
    Core::MVVM::ObservableData<bool> UpdateRotation{true};

    float DistanceToTarget() const;
    bool IsDestinationReached() const { return DistanceToTarget() <= _reactDistance; }
    glm::vec3 Velocity() const;
    float NormalizedMagnitude() const;

    virtual void Dispose();

private:
    void OnSpeed(const float& value);
    void OnEnabled(const bool& value);
    void OnDestination(const glm::vec3& value);
    void OnUpdateRotation(const bool& value);

    engine::Ref<engine::NavMeshAgent> _agent;
    float _reactDistance;
    bool _firstDestinationSetPerformed = false;
    bool _disposed = false;
};

}  // namespace Modules::Navigation
