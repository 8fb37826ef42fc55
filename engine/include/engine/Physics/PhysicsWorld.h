#pragma once
// The physics world of an engine (its facility, Engine::physics()), on Bullet. It attaches
// itself to the frame's physics phase when it is made: each frame
// it synchronises moved transforms (a dirty list the transforms fill, not a scan), runs fixed
// steps of kFixedStep seconds of scaled time (at most kMaxStepsPerFrame; a frame that would
// need more drops the rest and says so once in the log), writes the poses of dynamic bodies
// back to their transforms, refreshes cloth vertices and then calls OnCollisionEnter for the
// pairs that began touching. Bullet's objects are made the first time a component needs them.
//
// Runs repeat exactly: every order the world keeps is the order of registration, hits come back
// by distance and overlaps by collider instance id.
#include <cstdint>
#include <memory>
#include <span>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/FrameSystem.h"
#include "engine/Physics/RaycastHit.h"

namespace engine {

class Engine;
class Collider;
class Rigidbody;
class HingeJoint;
class Cloth;
class GameObject;
namespace physics {
struct WorldImpl;
struct Node;
}

class PhysicsWorld final : public IFrameSystem, public EngineFacility {
public:
    static constexpr double kFixedStep = 0.02;
    static constexpr int kMaxStepsPerFrame = 16;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void StepFrame(const TimeState& time) override;

    glm::vec3 gravity() const { return _gravity; }
    void SetGravity(const glm::vec3& value);
    bool queriesHitTriggers = true;
    // Steps run in the last frame.
    int stepsLastFrame() const { return _stepsLastFrame; }

    void SyncTransforms();
    bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, int32_t layerMask,
                 QueryTriggerInteraction triggers);
    int RaycastNonAlloc(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results, float maxDistance,
                        int32_t layerMask, QueryTriggerInteraction triggers);
    int OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results, int32_t layerMask,
                              QueryTriggerInteraction triggers);

    // ---- for the physics components -------------------------------------------
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void BodyChanged(Rigidbody& body);
    void Add(HingeJoint& joint);
    void Remove(HingeJoint& joint);
    void JointChanged(HingeJoint& joint, bool rebuild);
    void Add(Cloth& cloth);
    void Remove(Cloth& cloth);

private:
    void Step();
    physics::WorldImpl& Impl();
    static physics::Node& NodeOf(physics::WorldImpl& w, GameObject& go);
    static void ReleaseNodeIfEmpty(physics::WorldImpl& w, physics::Node& node);
    static void SyncNode(physics::WorldImpl& w, physics::Node& node);

    Engine& _engine;
    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
    double _accumulator = 0;
    int _stepsLastFrame = 0;
    bool _toldDropped = false;
    std::unique_ptr<physics::WorldImpl> _impl;
};

}  // namespace engine
