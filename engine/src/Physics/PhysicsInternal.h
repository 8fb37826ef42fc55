#pragma once
// The physics world's private records, shared by the world and the physics components.
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <BulletSoftBody/btSoftBody.h>
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>

#include "engine/Collider.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Transform;
class Rigidbody;
class HingeJoint;
class Cloth;
}  // namespace engine

namespace engine::physics {

struct WorldImpl;

// What a Bullet object stands for (its user index; the user pointer is the component).
enum OwnerKind : int { kOwnerNone = 0, kOwnerCollider = 1, kOwnerBody = 2, kOwnerCloth = 3 };

// The physics components of one game object; its transform points here while it has any.
struct Node {
    WorldImpl* world = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    std::vector<Collider*> colliders;  // enabled, in the order they were enabled
    Rigidbody* body = nullptr;
    Cloth* cloth = nullptr;
    size_t slot = 0;            // in WorldImpl::nodes
    bool queued = false;        // in WorldImpl::dirty
    bool structureDirty = true; // colliders or body came or went: reconcile at the next sync
};

struct ColliderState {
    Node* node = nullptr;
    ColliderShape shape;
    std::unique_ptr<btCollisionShape> btShape;
    std::unique_ptr<btCollisionObject> object;  // standalone (no body on the object)
    bool inWorld = false;
};

struct BodyState {
    Node* node = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> children;  // compound child index -> collider
    bool inWorld = false;
    bool rebuild = true;  // mass, flags or children changed
    uint64_t order = 0;   // registration order, for the write-back
    btVector3 velocityBeforeStep{0, 0, 0};  // what contacts report, before the solver acts
};

struct JointState {
    std::unique_ptr<btHingeConstraint> constraint;
    Rigidbody* own = nullptr;
    Rigidbody* other = nullptr;  // null: hinged to the world
    bool registered = false;
    bool rebuild = true;
    bool framesOnly = false;  // only anchors changed: new frames on the same constraint
};

struct ClothState {
    std::unique_ptr<btSoftBody> soft;
    int resolution = 0;
    bool inWorld = false;
    bool rebuild = true;  // the capsule list changed: re-enter the world so pairs are filtered anew
};

}  // namespace engine::physics
