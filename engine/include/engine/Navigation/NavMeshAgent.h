#pragma once
// NavMeshAgent: walks its object on the scene's navigation mesh as a member of the scene's
// Detour crowd (steering, avoidance of the other agents, acceleration).
//
// - Enabling places the agent at the mesh point nearest to its object (within 1 m across and
//   0.5 m up or down); disabling (or deactivating the object) takes it out of the crowd and
//   drops its path. A destination set while the agent is disabled is kept and applied when it
//   is enabled again.
// - SetDestination snaps the point to the nearest polygon within (2, 4, 2) m; with none within
//   reach it returns false, logs once per agent and keeps the previous goal. A goal that cannot
//   be reached fully leads to the reachable point nearest to it. Giving the goal it already has
//   changes nothing (no new plan, an arrived agent stays arrived).
// - remainingDistance is the length along the path's corners (infinity while a path is being
//   planned or none was found, 0 with no destination). Arrival is computed here, not by the
//   crowd: the agent brakes with its acceleration ahead of its stop, stops once the remaining
//   distance is at most stoppingDistance, and stands until given a new destination. With a
//   stopping distance below 0.05 m it is set onto the goal once within 0.05 m of it.
// - velocity is the crowd's; SetVelocity overrides it for the next crowd step of the frame.
// - isStopped halts the agent on its path (it brakes with its acceleration); clearing it goes on.
// - Warp places the agent at the mesh point nearest to `position` (same reach as enabling): it
//   leaves the crowd and joins it again there, and walks on to its goal, if it has one. Off the
//   mesh it returns false and nothing moves. On a disabled agent it only moves the object there.
// - Move displaces the agent along the mesh surface (walls stop it, the height follows the mesh)
//   and moves its object at once.
// - isOnNavMesh: placed in the crowd on a polygon of the mesh. False for an agent never placed,
//   one whose crowd is full (that is logged once; raise the settings' crowd capacity), and one
//   enabled in a scene without a mesh.
// - updateRotation turns the object toward its horizontal velocity at angularSpeed degrees per
//   second. The object's position follows the agent after every crowd step; moving the object
//   by other means while the agent is enabled places the agent at the new point (its goal kept).
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"

namespace engine {

class Navigation;
namespace navigation {
class SceneNavMesh;
}

class NavMeshAgent final : public Behaviour {
public:
    // Authored.
    float speed = 3.5f;            // metres per second
    float acceleration = 8.0f;     // metres per second squared
    float angularSpeed = 120.0f;   // degrees per second
    float stoppingDistance = 0.0f;
    float radius = 0.35f;          // for avoidance of the other agents
    float height = 1.8f;
    bool updateRotation = true;

    glm::vec3 destination() const { return _destination; }
    bool SetDestination(const glm::vec3& target);
    bool hasDestination() const { return _hasDestination; }
    float remainingDistance() const;

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& value);

    bool isStopped() const { return _isStopped; }
    void SetIsStopped(bool value);

    bool Warp(const glm::vec3& position);
    bool isOnNavMesh() const;
    void Move(const glm::vec3& offset);

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

private:
    friend class Navigation;
    friend class navigation::SceneNavMesh;

    // Joins the crowd of the object's scene at the mesh point nearest to `position`.
    bool Place(const glm::vec3& position, bool logFailure);
    void Leave();
    bool ApplyDestination(const glm::vec3& target);
    void RequestMove();
    float ComputeRemaining() const;
    float CornerDistance(bool& endVisible) const;
    void Arrive(float remaining);
    void LogOnce(bool& flag, const std::string& message);

    // Crowd step, called by the scene's mesh.
    void BeginFrame();
    void BeforeSubstep();
    void AfterSubstep(float dt);
    void EndFrame();

    navigation::SceneNavMesh* _mesh = nullptr;
    int _crowdIndex = -1;
    glm::vec3 _destination{0.0f};
    uint64_t _destinationRef = 0;
    bool _hasDestination = false;
    bool _pathReady = false;  // the crowd has planned a path to the goal
    bool _arrived = false;
    bool _isStopped = false;
    bool _velocityOverridden = false;
    glm::vec3 _velocityOverride{0.0f};
    glm::vec3 _beforeStep{0.0f};
    glm::vec3 _written{0.0f};
    bool _loggedDestination = false;
    bool _loggedPlacement = false;
};

}  // namespace engine
