/*
 * Callers write to the public observables, and the private handlers carry each change to the
 * engine agent. The handlers look the agent up on each call and do nothing when it is gone, while
 * the distance and velocity queries fall back to zero. After Dispose the observables can still be
 * set, but the agent no longer follows them.
 */
#include "Modules/Navigation/NavMeshAgentExtended.h"

#include <glm/geometric.hpp>

namespace Modules::Navigation {

// Speed starts from the agent's own value, so wrapping an agent keeps its configured speed.
NavMeshAgentExtended::NavMeshAgentExtended(engine::NavMeshAgent& agent, float reactDistance)
    : Transform(&agent.transform()), Speed(agent.speed), _agent(&agent), _reactDistance(reactDistance) {
    Speed.AddListener<&NavMeshAgentExtended::OnSpeed>(this);
    IsEnabled.AddListener<&NavMeshAgentExtended::OnEnabled>(this);
    Destination.AddListener<&NavMeshAgentExtended::OnDestination>(this);
    UpdateRotation.AddListener<&NavMeshAgentExtended::OnUpdateRotation>(this);
}

void NavMeshAgentExtended::Dispose() {
    // The destructor calls this too, so an earlier explicit Dispose must make the second call do
    // nothing.
    if (_disposed) return;
    _disposed = true;
    Speed.RemoveListener<&NavMeshAgentExtended::OnSpeed>(this);
    IsEnabled.RemoveListener<&NavMeshAgentExtended::OnEnabled>(this);
    Destination.RemoveListener<&NavMeshAgentExtended::OnDestination>(this);
    UpdateRotation.RemoveListener<&NavMeshAgentExtended::OnUpdateRotation>(this);
}

void NavMeshAgentExtended::OnSpeed(const float& value) {
    if (engine::NavMeshAgent* agent = _agent.Get()) agent->speed = value;
}
void NavMeshAgentExtended::OnEnabled(const bool& value) {
    engine::NavMeshAgent* agent = _agent.Get();
    if (!agent) return;
    agent->SetEnabled(value);
    // A destination set again unchanged while disabled raised no change: apply it now.
    if (value && _firstDestinationSetPerformed) agent->SetDestination(Destination.Value());
}
void NavMeshAgentExtended::OnDestination(const glm::vec3& value) {
    // The first call is swallowed and only raises the flag, which also allows OnEnabled to send
    // the destination from then on.
    if (!_firstDestinationSetPerformed) {
        _firstDestinationSetPerformed = true;
        return;
    }
    if (engine::NavMeshAgent* agent = _agent.Get()) agent->SetDestination(value);
}
void NavMeshAgentExtended::OnUpdateRotation(const bool& value) {
    if (engine::NavMeshAgent* agent = _agent.Get()) agent->updateRotation = value;
}

// Measures a straight line, not the path length. Without a transform the result is 0, which counts
// as arrived for any react distance of 0 or more.
float NavMeshAgentExtended::DistanceToTarget() const {
    const engine::Transform* tf = Transform.Get();
    return tf ? glm::distance(tf->position(), Destination.Value()) : 0.0f;
}

glm::vec3 NavMeshAgentExtended::Velocity() const {
    const engine::NavMeshAgent* agent = _agent.Get();
    return agent ? agent->velocity() : glm::vec3(0.0f);
}

// Yields just 0 or 1, a moving flag as a float: 0.5 m/s and 3 m/s both give 1.
float NavMeshAgentExtended::NormalizedMagnitude() const { return glm::length(Velocity()) > 0.00001f ? 1.0f : 0.0f; }

}  // namespace Modules::Navigation
