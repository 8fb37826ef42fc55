/*
 * Mirrors colliders, rigidbodies, hinges and cloths into one Bullet world, steps it at a fixed
 * rate and reports new contacts. Adding a component queues its object's Node; SyncTransforms later
 * brings the Bullet objects in line with the queued nodes and then builds the joints. StepFrame
 * syncs, steps, writes body poses and cloth vertices back, and last of all runs the contact
 * callbacks. Queries sync first, take candidates from the broadphase and test their shapes in
 * closed form. Bullet objects lead back to their components through the user index and user
 * pointer, which must therefore stay in step.
 */
#include "engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <BulletSoftBody/btSoftBodyHelpers.h>
#include <glm/gtc/quaternion.hpp>

#include "PhysicsInternal.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Cloth.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/HingeJoint.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {
namespace physics {

namespace {

btVector3 Bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The two libraries order the components differently: Bullet's constructor takes x, y, z, w and
// glm's takes w, x, y, z.
btQuaternion Bt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat Glm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

// A collider noted earlier may since have been destroyed or disabled, so both are tested, and
// being alive comes first.
bool Live(const Collider* c) { return c && c->IsAlive() && c->isActiveAndEnabled(); }

bool InMask(const GameObject& go, int32_t mask) {
    const int layer = go.layer;
    // Layers outside 0..31 match no mask, and the range test keeps the shift defined. The unsigned
    // cast lets a mask of -1 match layer 31 too.
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u);
}

uint64_t PairKey(int a, int b) {
    // Going through uint32_t keeps a negative id from spreading its sign over the other half. The
    // caller puts the lower id first, so a pair has one key whichever way round Bullet reports it:
    // (2, 7) gives 0x0000000200000007.
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// Only the capsules a cloth was given reach it; everything else pairs as Bullet would.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (a->getUserIndex() == kOwnerCloth) return Accepts(*a, *b);
        if (b->getUserIndex() == kOwnerCloth) return Accepts(*b, *a);
        return true;
    }
    static bool Accepts(const btCollisionObject& cloth, const btCollisionObject& other) {
        // Bullet asks when a pair is about to form, not on later steps. A changed list therefore
        // has no effect on existing pairs until the cloth leaves the world and enters it again, as
        // SyncNode makes it do.
        const auto& given = static_cast<const Cloth*>(cloth.getUserPointer())->capsuleColliders();
        auto listed = [&given](const Collider* c) {
            for (const auto& ref : given)
                if (ref.Get() == c) return true;
            return false;
        };
        if (other.getUserIndex() == kOwnerCollider) return listed(static_cast<const Collider*>(other.getUserPointer()));
        // A body collides as one compound, so a single listed capsule among its children lets the
        // whole pair through.
        if (other.getUserIndex() == kOwnerBody)
            for (const Collider* c : static_cast<const Rigidbody*>(other.getUserPointer())->physicsState()->children)
                if (listed(c)) return true;
        return false;
    }
};

}  // namespace

// One touching pair as seen in a single step. Raw pointers are enough here, because Step fills and
// uses the records before any callback can run.
struct ContactRecord {
    uint64_t key;
    Collider* a;  // the lower instance id
    Collider* b;
    glm::vec3 point;
    glm::vec3 normalOnB;  // from b towards a
    glm::vec3 velocityA;
    glm::vec3 velocityB;
};

// A contact waiting for its callbacks. It holds references instead of pointers, because an earlier
// callback may destroy either collider before its turn comes.
struct PendingEnter {
    Ref<Collider> a;
    Ref<Collider> b;
    glm::vec3 point;
    glm::vec3 normalOnB;
    glm::vec3 velocityA;
    glm::vec3 velocityB;
};

struct WorldImpl {
    // The declaration order matters: the world is built from the four members above it, and since
    // members are destroyed in reverse, it goes before the solver, broadphase and dispatcher it
    // points to.
    btSoftBodyRigidBodyCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btSoftRigidDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btSoftBodyWorldInfo softInfo;
    PairFilter filter;

    std::vector<std::unique_ptr<Node>> nodes;
    // Released nodes, reused by the next object: a pooled object that comes back allocates none.
    std::vector<std::unique_ptr<Node>> spare;
    // Nodes waiting for a sync, as raw pointers; the node's queued flag keeps it from being
    // entered twice.
    std::vector<Node*> dirty;
    const Node* suppressed = nullptr;  // the node whose pose the world is writing back
    std::vector<Rigidbody*> bodies;    // in the world, by registration order
    std::vector<HingeJoint*> joints;
    std::vector<Cloth*> cloths;
    bool jointsDirty = false;
    uint64_t bodyOrder = 0;

    std::vector<ContactRecord> contacts;
    // Sorted pair keys without duplicates, for the step before and the step in progress; Step
    // swaps the two at its end.
    std::vector<uint64_t> previousKeys;
    std::vector<uint64_t> currentKeys;
    // Step appends to pending, and StepFrame swaps it into dispatching before the callbacks run.
    // Swapping lets both vectors keep their capacity from frame to frame.
    std::vector<PendingEnter> pending;
    std::vector<PendingEnter> dispatching;
    std::vector<Ref<Behaviour>> handlers;

    // Scratch space for the queries, cleared and refilled by the next one, so nothing may keep a
    // reference into it after a query returns.
    std::vector<RaycastHit> hits;
    std::vector<const btCollisionObject*> candidates;
    std::vector<Collider*> overlaps;

    explicit WorldImpl(const glm::vec3& gravity) {
        world.setGravity(Bt(gravity));
        world.getPairCache()->setOverlapFilterCallback(&filter);
        softInfo.m_broadphase = &broadphase;
        softInfo.m_dispatcher = &dispatcher;
        softInfo.m_gravity = Bt(gravity);
        softInfo.m_sparsesdf.Initialize();
        world.getSolverInfo().m_numIterations = 20;
        // Moving bodies update their bounds in the step; static colliders are updated by the sync.
        world.setForceUpdateAllAabbs(false);
        contacts.reserve(256);
        previousKeys.reserve(256);
        currentKeys.reserve(256);
        pending.reserve(64);
        dispatching.reserve(64);
        handlers.reserve(16);
        hits.reserve(64);
        candidates.reserve(256);
        overlaps.reserve(256);
        dirty.reserve(512);
    }
};

void OnTransformMoved(Node& node) {
    // A queued node needs no second entry. The suppressed node is being moved by StepFrame to the
    // pose its Bullet body already has; syncing that back would be needless work and would wake
    // the body.
    if (node.queued || &node == node.world->suppressed) return;
    node.queued = true;
    node.world->dirty.push_back(&node);
}

}  // namespace physics

using namespace physics;

namespace {

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            // The small minimum keeps a collider flattened by a zero scale from becoming a
            // degenerate Bullet shape.
            const glm::vec3 half = glm::max(s.halfExtents, glm::vec3(1e-4f));
            auto box = std::make_unique<btBoxShape>(Bt(half));
            // A margin of 0.04 would be thicker than a thin box, so it is capped at half the
            // smallest half extent: a box 0.02 thick has half 0.01 and gets a margin of 0.005.
            box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
            return box;
        }
        case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(std::max(s.radius, 1e-4f));
        case ColliderShape::Kind::Capsule: {
            const float r = std::max(s.radius, 1e-4f);
            // Bullet wants the length of the cylinder between the cap centres, while the shape's
            // height includes the caps: height 2 with r = 0.5 gives 1.
            const float cylinder = std::max(0.0f, s.height - 2 * r);
            if (s.direction == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (s.direction == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
        case ColliderShape::Kind::None: break;
    }
    return nullptr;
}

btTransform PoseOf(const Transform& t) {
    return btTransform(Bt(t.rotation()), Bt(t.position()));
}

// A frame whose Z axis is `axis` (Bullet's hinge turns about its frames' Z).
btMatrix3x3 AxisFrame(const glm::vec3& axis) {
    // An axis too short to normalize falls back to x, so that the frame below stays a valid
    // rotation.
    btVector3 z = Bt(glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec3(1, 0, 0));
    btVector3 x, y;
    btPlaneSpace1(z, x, y);
    // The constructor takes its numbers row by row, so this order lays x, y and z out as the
    // columns.
    return btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
}

}  // namespace

PhysicsWorld& Engine::physics() { return Facility<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld(Engine& engine) : _engine(engine) { _engine.AttachSystem(FramePhase::Physics, this); }

// Facilities go after the engine's objects, so every component has left the world by now.
PhysicsWorld::~PhysicsWorld() { _engine.DetachSystem(this); }

WorldImpl& PhysicsWorld::Impl() {
    // The Bullet world is made when the first component registers; while _impl is null, stepping,
    // syncing and the queries return early.
    if (!_impl) _impl = std::make_unique<WorldImpl>(_gravity);
    return *_impl;
}

void PhysicsWorld::SetGravity(const glm::vec3& value) {
    // Kept even when there is no world yet, because Impl hands it to the world it creates.
    _gravity = value;
    if (_impl) {
        _impl->world.setGravity(Bt(value));
        _impl->softInfo.m_gravity = Bt(value);
    }
}

// ---- registration ---------------------------------------------------------------

Node& PhysicsWorld::NodeOf(WorldImpl& w, GameObject& go) {
    Transform& t = go.transform();
    // A game object has one node, found through its transform, which its colliders, body and cloth
    // share.
    if (t._physicsNode) return *t._physicsNode;
    std::unique_ptr<Node> node;
    if (!w.spare.empty()) {
        node = std::move(w.spare.back());
        w.spare.pop_back();
        // The vector is taken out before the node is reset and put back afterwards, so its
        // capacity survives the reuse.
        std::vector<Collider*> colliders = std::move(node->colliders);
        colliders.clear();
        *node = Node{};
        node->colliders = std::move(colliders);
    } else {
        node = std::make_unique<Node>();
        // Room for an object's usual colliders: a spare node serves objects with and without
        // them in turn, and one that never held any would allocate at its next collider.
        node->colliders.reserve(2);
    }
    node->world = &w;
    node->gameObject = &go;
    node->transform = &t;
    node->slot = w.nodes.size();
    t._physicsNode = node.get();
    w.nodes.push_back(std::move(node));
    return *w.nodes.back();
}

namespace {

// Unlike OnTransformMoved, this marks the structure as changed even when the node is already
// queued for a mere move.
void Queue(Node& node) {
    node.structureDirty = true;
    if (!node.queued) {
        node.queued = true;
        node.world->dirty.push_back(&node);
    }
}

}  // namespace

void PhysicsWorld::ReleaseNodeIfEmpty(WorldImpl& w, Node& node) {
    if (!node.colliders.empty() || node.body || node.cloth) return;
    // The dirty list holds raw pointers, and a spare node left in it would be synced without a
    // valid owner.
    if (node.queued) std::erase(w.dirty, &node);
    node.transform->_physicsNode = nullptr;
    const size_t slot = node.slot;
    // Swapping with the last entry and popping avoids shifting the others; the entry that moved
    // gets its new slot number. If the node is itself the last, the swap changes nothing.
    std::swap(w.nodes[slot], w.nodes.back());
    w.nodes[slot]->slot = slot;
    w.spare.push_back(std::move(w.nodes.back()));
    w.nodes.pop_back();
}

// Records the collider and queues its node, no more. Shape and Bullet object are made in SyncNode,
// so several changes before the next sync are settled in one go.
void PhysicsWorld::Add(Collider& collider) {
    WorldImpl& w = Impl();
    // The state outlives Remove, so a collider enabled again still has its shape and Bullet
    // object.
    if (!collider._state) collider._state = std::make_unique<ColliderState>();
    Node& node = NodeOf(w, collider.gameObject());
    collider._state->node = &node;
    if (std::find(node.colliders.begin(), node.colliders.end(), &collider) == node.colliders.end())
        node.colliders.push_back(&collider);
    Queue(node);
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderState* s = collider._state.get();
    if (!s || !s->node || !_impl) return;
    WorldImpl& w = *_impl;
    Node& node = *s->node;
    if (s->inWorld) {
        w.world.removeCollisionObject(s->object.get());
        s->inWorld = false;
    }
    std::erase(node.colliders, &collider);
    s->node = nullptr;
    if (node.body) {
        BodyState& b = *node.body->_state;
        // Its shape may be a child of the body's compound: rebuild now, before the shape goes.
        if (std::find(b.children.begin(), b.children.end(), &collider) != b.children.end()) {
            b.children.clear();
            if (b.compound)
                while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(0);
            b.rebuild = true;
        }
    }
    // What stays on the node has to be reconciled at the next sync; with nothing left, the node is
    // retired instead.
    if (!node.colliders.empty() || node.body || node.cloth) Queue(node);
    ReleaseNodeIfEmpty(w, node);
}

void PhysicsWorld::Add(Rigidbody& body) {
    WorldImpl& w = Impl();
    if (!body._state) body._state = std::make_unique<BodyState>();
    Node& node = NodeOf(w, body.gameObject());
    // The ignored body gets a state but no node, and that null node is what makes BodyChanged and
    // Remove return early for it later.
    if (node.body && node.body != &body) {
        Log::Warning("A second Rigidbody on one object is ignored.", &body);
        return;
    }
    node.body = &body;
    body._state->node = &node;
    body._state->rebuild = true;
    // A fresh number at each registration, so a body that was disabled and enabled again moves to
    // the end of the order.
    body._state->order = ++w.bodyOrder;
    Queue(node);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    BodyState* s = body._state.get();
    if (!s || !s->node || !_impl) return;
    WorldImpl& w = *_impl;
    // Joints on or to this body lose their constraints first: nothing may point at a body
    // that is gone.
    for (HingeJoint* joint : w.joints) {
        JointState& j = *joint->_state;
        if (j.own != &body && j.other != &body) continue;
        if (j.constraint) {
            w.world.removeConstraint(j.constraint.get());
            j.constraint.reset();
        }
        // The joint stays registered with rebuild set, so a later sync can build it again once its
        // bodies are back.
        j.own = j.other = nullptr;
        j.rebuild = true;
        w.jointsDirty = true;
    }
    if (s->inWorld) {
        w.world.removeRigidBody(s->body.get());
        s->inWorld = false;
    }
    std::erase(w.bodies, &body);
    Node& node = *s->node;
    node.body = nullptr;
    s->node = nullptr;
    s->children.clear();
    if (s->compound)
        while (s->compound->getNumChildShapes() > 0) s->compound->removeChildShapeByIndex(0);
    // Colliders left without a body become standalone static objects at the next sync.
    if (!node.colliders.empty() || node.cloth) Queue(node);
    ReleaseNodeIfEmpty(w, node);
}

void PhysicsWorld::BodyChanged(Rigidbody& body) {
    if (!body._state || !body._state->node) return;
    body._state->rebuild = true;
    Queue(*body._state->node);
}

void PhysicsWorld::Add(HingeJoint& joint) {
    WorldImpl& w = Impl();
    if (!joint._state) joint._state = std::make_unique<JointState>();
    // Entered in the list once; adding a registered joint again just asks for a rebuild.
    if (!joint._state->registered) {
        joint._state->registered = true;
        w.joints.push_back(&joint);
    }
    joint._state->rebuild = true;
    w.jointsDirty = true;
}

void PhysicsWorld::Remove(HingeJoint& joint) {
    JointState* j = joint._state.get();
    if (!j || !j->registered || !_impl) return;
    // The constraint leaves the Bullet world before it is freed, since the world holds a raw
    // pointer to it.
    if (j->constraint) _impl->world.removeConstraint(j->constraint.get());
    j->constraint.reset();
    j->own = j->other = nullptr;
    j->registered = false;
    std::erase(_impl->joints, &joint);
}

void PhysicsWorld::JointChanged(HingeJoint& joint, bool rebuild) {
    JointState* j = joint._state.get();
    if (!j || !j->registered || !_impl) return;
    // With framesOnly the sync can keep the constraint and give it new frames; if both flags are
    // set, rebuild wins.
    if (rebuild)
        j->rebuild = true;
    else
        j->framesOnly = true;
    _impl->jointsDirty = true;
}

void PhysicsWorld::Add(Cloth& cloth) {
    WorldImpl& w = Impl();
    if (!cloth._state) cloth._state = std::make_unique<ClothState>();
    Node& node = NodeOf(w, cloth.gameObject());
    node.cloth = &cloth;
    cloth._state->rebuild = true;
    if (std::find(w.cloths.begin(), w.cloths.end(), &cloth) == w.cloths.end()) w.cloths.push_back(&cloth);
    Queue(node);
}

void PhysicsWorld::Remove(Cloth& cloth) {
    ClothState* s = cloth._state.get();
    if (!s || !_impl) return;
    WorldImpl& w = *_impl;
    if (s->inWorld) w.world.removeSoftBody(s->soft.get());
    s->inWorld = false;
    // The soft body is dropped altogether, so a cloth enabled again starts flat at its transform
    // instead of resuming its last drape.
    s->soft.reset();
    std::erase(w.cloths, &cloth);
    if (Node* node = cloth.transform()._physicsNode; node && node->cloth == &cloth) {
        node->cloth = nullptr;
        ReleaseNodeIfEmpty(w, *node);
    }
}

// ---- synchronisation ------------------------------------------------------------

// Brings the Bullet objects of one node in line with its transform and components.
void PhysicsWorld::SyncNode(WorldImpl& w, Node& node) {
    Transform& t = *node.transform;
    t.localToWorldMatrix();  // cleans the transform: its next move notifies again
    const btTransform pose = PoseOf(t);
    Rigidbody* body = node.body && node.body->IsAlive() ? node.body : nullptr;
    BodyState* b = body ? body->_state.get() : nullptr;

    // First pass: replace shapes whose scaled dimensions changed. The world and the compound both
    // hold raw pointers to the old shape, so it has to leave them before MakeShape's result takes
    // its place and frees it.
    for (Collider* c : node.colliders) {
        ColliderState& s = *c->_state;
        const ColliderShape shape = c->shape();
        if (shape.kind == ColliderShape::Kind::None) continue;
        // A node that was only moved or turned ends here for its colliders; a change of scale
        // shows up as a different shape.
        if (s.btShape && shape == s.shape) continue;
        s.shape = shape;
        if (s.inWorld) {
            w.world.removeCollisionObject(s.object.get());
            s.inWorld = false;
        }
        // All children go, not just this one, because a compound child's index must match its
        // index in children. The structure pass below refills the list.
        if (b && std::find(b->children.begin(), b->children.end(), c) != b->children.end()) {
            b->children.clear();
            if (b->compound)
                while (b->compound->getNumChildShapes() > 0) b->compound->removeChildShapeByIndex(0);
            b->rebuild = true;
        }
        s.btShape = MakeShape(shape);
        if (s.object) s.object->setCollisionShape(s.btShape.get());
        node.structureDirty = true;
    }

    if (node.structureDirty) {
        node.structureDirty = false;
        for (Collider* c : node.colliders) {
            ColliderState& s = *c->_state;
            // On an object with a body the colliders are parts of its compound; without one, each
            // is a static object of its own.
            const bool standalone = !b && s.btShape;
            if (standalone && !s.object) {
                s.object = std::make_unique<btCollisionObject>();
                s.object->setCollisionShape(s.btShape.get());
                s.object->setUserIndex(kOwnerCollider);
                s.object->setUserPointer(c);
                // Never simulated: the sync moves its bounds, the steps need not (see setForceUpdateAllAabbs).
                s.object->forceActivationState(ISLAND_SLEEPING);
            }
            if (s.object) {
                int flags = s.object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
                if (c->isTrigger)
                    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
                else
                    flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
                s.object->setCollisionFlags(flags);
            }
            if (standalone && !s.inWorld) {
                // The mask leaves out the static group, so that static colliders form no pairs
                // with one another.
                w.world.addCollisionObject(s.object.get(), btBroadphaseProxy::StaticFilter,
                                           btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
                s.inWorld = true;
            } else if (!standalone && s.inWorld) {
                w.world.removeCollisionObject(s.object.get());
                s.inWorld = false;
            }
        }
        if (b) {
            std::vector<Collider*> wanted;
            for (Collider* c : node.colliders)
                if (c->_state->btShape) wanted.push_back(c);
            // The comparison includes the order, since contacts find their collider by the
            // compound's child index.
            if (wanted != b->children) {
                b->children = std::move(wanted);
                b->rebuild = true;
            }
        }
    }

    if (b && b->rebuild) {
        b->rebuild = false;
        // Bullet sorts a body by its mass and flags when it is added, so the body has to be
        // outside the world while these change.
        if (b->inWorld) {
            w.world.removeRigidBody(b->body.get());
            b->inWorld = false;
            std::erase(w.bodies, body);
        }
        if (!b->compound) b->compound = std::make_unique<btCompoundShape>(false);
        while (b->compound->getNumChildShapes() > 0) b->compound->removeChildShapeByIndex(0);
        for (Collider* c : b->children) {
            ColliderState& s = *c->_state;
            // The child needs an offset but no rotation, because a collider sits on the same
            // object as its body and shares its axes.
            b->compound->addChildShape(btTransform(btQuaternion::getIdentity(), Bt(s.shape.offset)), s.btShape.get());
        }
        const bool kinematic = body->isKinematic();
        // Zero mass marks an immovable body in Bullet, so a dynamic one is kept just above it.
        const float mass = kinematic ? 0.0f : std::max(body->mass(), 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (!kinematic) {
            // An empty compound has no extent to take an inertia from, so a sphere's is used: 2/5
            // x mass x 0.5² = 0.1 x mass. With zero inertia Bullet would not let the body turn.
            if (b->children.empty())
                inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a 0.5 m sphere
            else
                b->compound->calculateLocalInertia(mass, inertia);
        }
        // A rebuild keeps the same btRigidBody and with it the current velocities; the stored ones
        // seed a body that is new.
        if (!b->body) {
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b->compound.get(), inertia);
            b->body = std::make_unique<btRigidBody>(info);
            b->body->setUserIndex(kOwnerBody);
            b->body->setUserPointer(body);
            b->body->setLinearVelocity(Bt(body->_velocity));
            b->body->setAngularVelocity(Bt(body->_angularVelocity));
        } else {
            b->body->setCollisionShape(b->compound.get());
            b->body->setMassProps(mass, inertia);
        }
        b->body->updateInertiaTensor();
        int flags = b->body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        b->body->setCollisionFlags(flags);
        b->body->setActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        // Drag is an exponential rate, while Bullet's damping is the share of speed lost in one
        // second: a drag of 1 gives 1 - e⁻¹, about 0.63, and a drag of 0 gives 0.
        b->body->setDamping(std::clamp(1.0f - std::exp(-body->drag()), 0.0f, 1.0f),
                            std::clamp(1.0f - std::exp(-body->angularDrag()), 0.0f, 1.0f));
        b->body->setWorldTransform(pose);
        b->body->setInterpolationWorldTransform(pose);
        w.world.addRigidBody(b->body.get());
        // Done after addRigidBody, because adding a body can set its gravity to the world's and
        // would undo an earlier choice.
        if (!body->useGravity()) {
            b->body->setFlags(b->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            b->body->setGravity(btVector3(0, 0, 0));
        } else {
            b->body->setFlags(b->body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            b->body->setGravity(w.world.getGravity());
        }
        if (!kinematic) {
            // A force held over from before the body was in the world is applied once; a kinematic
            // body drops it.
            if (body->_pendingForce != glm::vec3(0.0f)) b->body->applyCentralForce(Bt(body->_pendingForce));
        }
        body->_pendingForce = glm::vec3(0.0f);
        b->inWorld = true;
        // Registration order, so the write-back and joint builds repeat exactly.
        auto at = std::upper_bound(w.bodies.begin(), w.bodies.end(), b->order,
                                   [](uint64_t order, Rigidbody* r) { return order < r->_state->order; });
        w.bodies.insert(at, body);
        w.jointsDirty = true;
        // A joint without a constraint may have been waiting for this body, so it is tried again
        // in the same sync.
        for (HingeJoint* joint : w.joints)
            if (!joint->_state->constraint) joint->_state->rebuild = true;
    } else if (b && b->inWorld) {
        btRigidBody& rb = *b->body;
        rb.setWorldTransform(pose);
        if (!body->isKinematic()) {
            // For a kinematic body the old interpolation pose is left alone: Bullet derives its
            // velocity from the distance between that pose and the new one. A dynamic body is
            // simply teleported.
            rb.setInterpolationWorldTransform(pose);
            rb.activate(true);
        }
        // Needed because the world does not refresh the bounds of resting objects by itself;
        // without it, queries would look in the old place.
        w.world.updateSingleAabb(&rb);
    }

    for (Collider* c : node.colliders) {
        ColliderState& s = *c->_state;
        if (!s.inWorld) continue;
        // The offset was already scaled when the shape was made, so it is combined with a pose
        // that holds rotation and position alone.
        s.object->setWorldTransform(pose * btTransform(btQuaternion::getIdentity(), Bt(s.shape.offset)));
        w.world.updateSingleAabb(s.object.get());
    }

    if (Cloth* cloth = node.cloth) {
        ClothState& cs = *cloth->_state;
        const glm::mat4& m = t.localToWorldMatrix();
        // At least two nodes a side, since the pinned row below divides by n - 1.
        const int n = std::max(2, cloth->resolution);
        auto corner = [&m](float x, float y) { return Bt(glm::vec3(m * glm::vec4(x, y, 0, 1))); };
        if (cs.rebuild || !cs.soft || cs.resolution != n) {
            if (cs.soft && cs.resolution == n) {
                // Only the capsule list changed: re-entering the world filters the pairs anew.
                if (cs.inWorld) w.world.removeSoftBody(cs.soft.get());
                w.world.addSoftBody(cs.soft.get());
                cs.inWorld = true;
            } else {
                if (cs.inWorld) w.world.removeSoftBody(cs.soft.get());
                cs.inWorld = false;
                // The two upper corners are given first, so nodes 0 to n - 1 form the top row. The
                // pinning here and the update in the other branch both rely on that numbering.
                cs.soft.reset(btSoftBodyHelpers::CreatePatch(w.softInfo, corner(-0.5f, 0.5f), corner(0.5f, 0.5f),
                                                             corner(-0.5f, -0.5f), corner(0.5f, -0.5f), n, n, 0,
                                                             true));
                cs.resolution = n;
                btSoftBody& sb = *cs.soft;
                sb.m_materials[0]->m_kLST = std::clamp(cloth->stretchingStiffness, 0.0f, 1.0f);
                btSoftBody::Material* bend = sb.appendMaterial();
                bend->m_kLST = std::clamp(cloth->bendingStiffness, 0.0f, 1.0f);
                sb.generateBendingConstraints(2, bend);
                sb.m_cfg.kDP = std::clamp(cloth->damping, 0.0f, 1.0f);
                sb.m_cfg.piterations = 4;
                // The mass is spread over the whole patch before the top row is pinned, so the
                // moving part weighs less than the total: with n = 10, nine rows out of ten.
                sb.setTotalMass(std::max(cloth->mass, 1e-3f));
                sb.getCollisionShape()->setMargin(0.02f);
                for (int i = 0; i < n; ++i) sb.setMass(i, 0);  // the top row holds
                sb.setUserIndex(kOwnerCloth);
                sb.setUserPointer(cloth);
                w.world.addSoftBody(cs.soft.get());
                cs.inWorld = true;
            }
            cs.rebuild = false;
        } else {
            // The pinned row follows the transform.
            btSoftBody& sb = *cs.soft;
            // Spaces the row evenly along the upper edge: n = 5 gives x = -0.5, -0.25, 0, 0.25 and
            // 0.5. The previous position and velocity are reset too, so that the jump is not taken
            // for motion.
            for (int i = 0; i < n; ++i) {
                const float x = -0.5f + static_cast<float>(i) / static_cast<float>(n - 1);
                btSoftBody::Node& pinned = sb.m_nodes[i];
                pinned.m_x = corner(x, 0.5f);
                pinned.m_q = pinned.m_x;
                pinned.m_v = btVector3(0, 0, 0);
            }
        }
    }
}

void PhysicsWorld::SyncTransforms() {
    if (!_impl) return;
    WorldImpl& w = *_impl;
    // By index: a sync never queues, but a node may be released while another is synced.
    for (size_t i = 0; i < w.dirty.size(); ++i) {
        Node* node = w.dirty[i];
        // Cleared before the node is synced, so that a later move can queue it again.
        node->queued = false;
        SyncNode(w, *node);
    }
    w.dirty.clear();
    // Joints come after the nodes, because they need bodies that are in the world and at their new
    // poses.
    if (!w.jointsDirty) return;
    w.jointsDirty = false;
    for (HingeJoint* joint : w.joints) {
        JointState& j = *joint->_state;
        if (!j.rebuild && !j.framesOnly) continue;
        // A broken joint drops its requests and is not built again by this sync.
        if (joint->isBroken()) {
            j.rebuild = j.framesOnly = false;
            continue;
        }
        Rigidbody* own = joint->GetComponent<Rigidbody>();
        Rigidbody* other = joint->connectedBody();
        const bool ownReady = own && own->_state && own->_state->inWorld;
        const bool otherReady = !other || (other->_state && other->_state->inWorld);
        if (!ownReady || !otherReady || own == other) {
            if (j.constraint) {
                w.world.removeConstraint(j.constraint.get());
                j.constraint.reset();
            }
            j.own = j.other = nullptr;
            continue;  // built once both bodies are in the world (rebuild stays set)
        }
        btRigidBody& a = *own->_state->body;
        const Transform& ta = own->transform();
        const glm::vec3 scaleA = ta.lossyScale();
        const btMatrix3x3 axisFrame = AxisFrame(joint->axis());
        // Anchors are stored in the object's unscaled local units, while a Bullet body has no
        // scale, so the scale goes in here.
        const btTransform frameA(axisFrame, Bt(joint->anchor() * scaleA));
        const btTransform poseA = a.getWorldTransform();
        const btTransform pivotWorld = poseA * frameA;
        // Without a connected body the hinge holds on to Bullet's shared fixed body; its identity
        // pose makes frameB a frame in world space.
        btRigidBody* bBody = other ? other->_state->body.get() : &btTypedConstraint::getFixedBody();
        const btTransform poseB = other ? bBody->getWorldTransform() : btTransform::getIdentity();
        const glm::vec3 scaleB = other ? other->transform().lossyScale() : glm::vec3(1.0f);
        btTransform frameB;
        // The angle is zero in the pose the joint is (re)configured in.
        frameB.setBasis(poseB.getBasis().transpose() * pivotWorld.getBasis());
        if (joint->autoConfigureConnectedAnchor()) {
            const btVector3 local = poseB.inverse() * pivotWorld.getOrigin();
            frameB.setOrigin(local);
            // Takes the scale out again, the reverse of the branch below: a local x of 3 under
            // scale 2 is stored as 1.5. A zero scale is treated as 1 to avoid the division.
            joint->_connectedAnchor = glm::vec3(local.x() / (scaleB.x != 0 ? scaleB.x : 1),
                                                local.y() / (scaleB.y != 0 ? scaleB.y : 1),
                                                local.z() / (scaleB.z != 0 ? scaleB.z : 1));
        } else {
            frameB.setOrigin(Bt(joint->_connectedAnchor * scaleB));
        }
        // New frames are enough as long as both bodies are still the ones the constraint was made
        // for.
        if (j.constraint && !j.rebuild && j.own == own && j.other == other) {
            j.constraint->setFrames(frameA, frameB);
        } else {
            if (j.constraint) w.world.removeConstraint(j.constraint.get());
            j.constraint = std::make_unique<btHingeConstraint>(a, *bBody, frameA, frameB, false);
            // The second argument turns off collisions between the two linked bodies.
            w.world.addConstraint(j.constraint.get(), true);
            j.own = own;
            j.other = other;
        }
        if (joint->useLimits())
            j.constraint->setLimit(glm::radians(joint->limits().min), glm::radians(joint->limits().max));
        else
            j.constraint->setLimit(1.0f, -1.0f);  // low above high: free
        // A sleeping body would not react to the new constraint until something else woke it.
        a.activate(true);
        if (other) bBody->activate(true);
        j.rebuild = j.framesOnly = false;
    }
}

// ---- the frame ------------------------------------------------------------------

void PhysicsWorld::StepFrame(const TimeState& time) {
    _stepsLastFrame = 0;
    _accumulator += time.deltaTime;
    // Whole steps are run and the rest is carried over: 0.05 s runs two steps of 0.02 s and keeps
    // 0.01 s. The tiny bias counts a step that fell short by rounding, and the max below then
    // keeps the remainder from going negative.
    int steps = static_cast<int>(std::floor(_accumulator / kFixedStep + 1e-9));
    if (steps > kMaxStepsPerFrame) {
        if (!_toldDropped && _impl) {
            _toldDropped = true;
            Log::Warning("Physics: a frame needed " + std::to_string(steps) + " steps of 0.02 s; ran " +
                         std::to_string(kMaxStepsPerFrame) + " and dropped the rest (said once).");
        }
        steps = kMaxStepsPerFrame;
        // The backlog is dropped, because carrying it over would make the next frame need still
        // more steps.
        _accumulator = 0;
    } else {
        _accumulator = std::max(0.0, _accumulator - steps * kFixedStep);
    }
    if (!_impl) return;
    WorldImpl& w = *_impl;
    // Runs even in a frame without steps, so moved objects do not wait for the next step to be
    // brought in line.
    SyncTransforms();
    for (int i = 0; i < steps; ++i) Step();
    _stepsLastFrame = steps;
    if (steps == 0) return;

    // Poses back to the transforms, without queueing them for the next sync.
    for (size_t i = 0; i < w.bodies.size(); ++i) {
        Rigidbody* body = w.bodies[i];
        BodyState& b = *body->_state;
        if (body->isKinematic() || !b.inWorld) continue;
        const btTransform& pose = b.body->getWorldTransform();
        Transform& t = body->transform();
        w.suppressed = b.node;
        t.SetPositionAndRotation(Glm(pose.getOrigin()), Glm(pose.getRotation()));
        // Settles the transform while its node is still suppressed, so that the next move from
        // elsewhere notifies the world again.
        t.localToWorldMatrix();
        w.suppressed = nullptr;
    }
    for (Cloth* cloth : w.cloths) {
        ClothState& cs = *cloth->_state;
        if (!cs.soft) continue;
        const btSoftBody& sb = *cs.soft;
        // The nodes live in world space and the vertices in the cloth's own space, hence the
        // inverse.
        const glm::mat4 toLocal = glm::inverse(cloth->transform().localToWorldMatrix());
        cloth->_vertices.resize(static_cast<size_t>(sb.m_nodes.size()));
        for (int i = 0; i < sb.m_nodes.size(); ++i)
            cloth->_vertices[static_cast<size_t>(i)] = glm::vec3(toLocal * glm::vec4(Glm(sb.m_nodes[i].m_x), 1));
    }

    // Contact-begin callbacks, after the poses are in place. Callbacks may add, remove,
    // enable or destroy anything: each call first checks that both sides are still live.
    w.dispatching.swap(w.pending);
    w.pending.clear();
    for (const PendingEnter& e : w.dispatching) {
        // Both colliders are told about the contact, with self and other exchanged on the second
        // round.
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? e.a.Get() : e.b.Get();
            Collider* other = side == 0 ? e.b.Get() : e.a.Get();
            // If one side is gone, the other has no partner to report either, so the whole pair is
            // given up.
            if (!Live(self) || !Live(other)) break;
            Collision collision;
            collision.collider = other;
            collision.rigidbody = other->attachedRigidbody();
            collision.gameObject = &other->gameObject();
            const glm::vec3 vSelf = side == 0 ? e.velocityA : e.velocityB;
            const glm::vec3 vOther = side == 0 ? e.velocityB : e.velocityA;
            // Other minus self: standing still and hit by a body moving at (0, -3, 0), a collider
            // is told (0, -3, 0).
            collision.relativeVelocity = vOther - vSelf;
            collision.point = e.point;
            // normalOnB points from b towards a, so with this sign each side gets a normal that
            // points towards itself.
            collision.normal = side == 0 ? e.normalOnB : -e.normalOnB;
            // Handlers are gathered as references before any is called, because a callback may
            // change the component list that this loop walks.
            w.handlers.clear();
            for (const auto& component : self->gameObject().components())
                if (component->IsBehaviour() && dynamic_cast<ICollisionHandler*>(component.get()))
                    w.handlers.emplace_back(static_cast<Behaviour*>(component.get()));
            for (const auto& ref : w.handlers) {
                Behaviour* handler = ref.Get();
                // Tested again before the call, as an earlier handler may have destroyed this one
                // or switched its object off.
                if (!handler || !handler->gameObject().activeInHierarchy()) continue;
                Guarded(handler, [&] { dynamic_cast<ICollisionHandler*>(handler)->OnCollisionEnter(collision); });
            }
        }
    }
    w.dispatching.clear();
}

void PhysicsWorld::Step() {
    WorldImpl& w = *_impl;
    // Hinge springs: torque = spring x (target - angle) - damper x angular speed, about the axis.
    for (HingeJoint* joint : w.joints) {
        JointState& j = *joint->_state;
        if (!j.constraint || !joint->useSpring()) continue;
        btRigidBody& a = j.constraint->getRigidBodyA();
        btRigidBody& b = j.constraint->getRigidBodyB();
        // Column 2 is the frame's Z axis, where AxisFrame put the hinge axis.
        const btVector3 axis = a.getWorldTransform().getBasis() * j.constraint->getFrameOffsetA().getBasis().getColumn(2);
        const float angle = j.constraint->getHingeAngle();
        const float speed = (a.getAngularVelocity() - b.getAngularVelocity()).dot(axis);
        const JointSpring& s = joint->spring();
        // Limited to what the step can sample, as Bullet's own springs are: stiffer explicit
        // springs between light bodies gain energy every step.
        const btScalar inverseInertia = axis.dot(a.getInvInertiaTensorWorld() * axis) +
                                        axis.dot(b.getInvInertiaTensorWorld() * axis);
        // With no rotational freedom on either side there is nothing to turn, and the division
        // below would fail. Written as a negation, the test also turns away a NaN.
        if (!(inverseInertia > 0)) continue;
        const btScalar inertia = 1 / inverseInertia;
        const btScalar dt = static_cast<btScalar>(kFixedStep);
        // For an inertia of 1 and steps of 0.02 s, the spring is capped at 1 / (16 x 0.0004) =
        // 156.25 and the damper at 1 / 0.02 = 50.
        const btScalar stiffness = std::min<btScalar>(s.spring, inertia / (16 * dt * dt));
        const btScalar damper = std::min<btScalar>(s.damper, inertia / dt);
        const float torque = stiffness * (glm::radians(s.targetPosition) - angle) - damper * speed;
        // A sprung body never sleeps: a sleeping one would keep whatever angle it dozed off at.
        a.activate(true);
        a.applyTorque(axis * torque);
        // The partner gets the opposite torque, so the spring adds no net spin to the pair; a
        // static or kinematic one takes none.
        if (!b.isStaticOrKinematicObject()) {
            b.activate(true);
            b.applyTorque(-axis * torque);
        }
    }
    // Saved before the solver changes them, since a contact should report the speed of the
    // approach and not that of the rebound.
    for (Rigidbody* body : w.bodies) body->_state->velocityBeforeStep = body->_state->body->getLinearVelocity();
    // With zero substeps allowed, Bullet advances by exactly the time given and does not keep an
    // accumulator of its own.
    w.world.stepSimulation(static_cast<btScalar>(kFixedStep), 0, static_cast<btScalar>(kFixedStep));
    // The cloths' distance cache: empty (no cloth near a shape), its collection would still walk
    // every bucket of its table each step; the bookkeeping alone is what it does to an empty cache.
    auto& sdf = w.softInfo.m_sparsesdf;
    if (sdf.ncells > 0) {
        sdf.GarbageCollect();
    } else {
        sdf.nqueries = 1;
        sdf.nprobes = 1;
        ++sdf.puid;
    }

    // Pairs touching after this step; those that were not before it begin now.
    w.contacts.clear();
    const int manifolds = w.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = w.dispatcher.getManifoldByIndexInternal(i);
        // A manifold can exist while only the bounds overlap; without contact points the shapes do
        // not touch.
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject* objects[2] = {m->getBody0(), m->getBody1()};
        Collider* colliders[2] = {nullptr, nullptr};
        Rigidbody* bodies[2] = {nullptr, nullptr};
        // The first point stands for the whole contact, in the position and normal reported as
        // well as in the child index.
        const btManifoldPoint& point = m->getContactPoint(0);
        bool ok = true;
        for (int k = 0; k < 2 && ok; ++k) {
            const btCollisionObject* o = objects[k];
            if (o->getUserIndex() == kOwnerCollider) {
                colliders[k] = static_cast<Collider*>(o->getUserPointer());
            } else if (o->getUserIndex() == kOwnerBody) {
                bodies[k] = static_cast<Rigidbody*>(o->getUserPointer());
                const auto& children = bodies[k]->_state->children;
                // For a compound the point carries the child's index, which is also its place in
                // children. An index outside the list falls back to the first child.
                const int index = k == 0 ? point.m_index0 : point.m_index1;
                if (index >= 0 && static_cast<size_t>(index) < children.size())
                    colliders[k] = children[static_cast<size_t>(index)];
                else if (!children.empty())
                    colliders[k] = children.front();
            }
            // Triggers give no contact events, whichever side they are on.
            ok = Live(colliders[k]) && !colliders[k]->isTrigger;
        }
        if (!ok) continue;
        const bool dynamic0 = bodies[0] && !bodies[0]->isKinematic();
        const bool dynamic1 = bodies[1] && !bodies[1]->isKinematic();
        // At least one side must be a dynamic body; contacts between static and kinematic objects
        // alone are not reported.
        if (!dynamic0 && !dynamic1) continue;
        auto velocity = [](Rigidbody* r) {
            return r ? Glm(r->_state->velocityBeforeStep) : glm::vec3(0.0f);
        };
        ContactRecord rec;
        // Bullet may list a pair either way round. Putting the lower id first settles the key and
        // which side is a; the normal's sign below follows the same choice.
        const bool swap = colliders[1]->GetInstanceID() < colliders[0]->GetInstanceID();
        const int lo = swap ? 1 : 0, hi = swap ? 0 : 1;
        rec.key = PairKey(colliders[lo]->GetInstanceID(), colliders[hi]->GetInstanceID());
        rec.a = colliders[lo];
        rec.b = colliders[hi];
        rec.point = Glm(point.getPositionWorldOnB());
        // Bullet's normal points from body 1 towards body 0.
        rec.normalOnB = Glm(point.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
        rec.velocityA = velocity(bodies[lo]);
        rec.velocityB = velocity(bodies[hi]);
        w.contacts.push_back(rec);
    }
    // Sorting puts records of the same pair side by side and leaves currentKeys in the order that
    // the binary search needs.
    std::sort(w.contacts.begin(), w.contacts.end(),
              [](const ContactRecord& x, const ContactRecord& y) { return x.key < y.key; });
    w.currentKeys.clear();
    for (const ContactRecord& rec : w.contacts) {
        // Two colliders may share several manifolds; the first record speaks for the pair and the
        // rest are skipped.
        if (!w.currentKeys.empty() && w.currentKeys.back() == rec.key) continue;
        w.currentKeys.push_back(rec.key);
        // A pair that already touched in the step before is a continuing contact and has begun
        // earlier.
        if (std::binary_search(w.previousKeys.begin(), w.previousKeys.end(), rec.key)) continue;
        w.pending.push_back({Ref<Collider>(rec.a), Ref<Collider>(rec.b), rec.point, rec.normalOnB, rec.velocityA,
                             rec.velocityB});
    }
    // What touched in this step becomes the reference for the next, already sorted.
    w.previousKeys.swap(w.currentKeys);
}

// ---- queries ------------------------------------------------------------------------

namespace {

bool TriggersIncluded(QueryTriggerInteraction q, bool global) {
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && global);
}

// A collider's shape where the physics world has it: the pose of its Bullet object (or of its
// body, with the child's offset) and its scaled dimensions.
struct PlacedShape {
    const ColliderShape* shape;
    glm::vec3 centre;
    glm::mat3 basis;  // columns: the shape's axes in world space
};

PlacedShape Place(const Collider& c, const btCollisionObject& o) {
    const ColliderState& s = *c.physicsState();
    btTransform pose = o.getWorldTransform();
    // A standalone object's transform already contains the offset, but a body's is that of the
    // whole compound, so the child's offset is added here.
    if (o.getUserIndex() == kOwnerBody) pose = pose * btTransform(btQuaternion::getIdentity(), Bt(s.shape.offset));
    const btMatrix3x3& m = pose.getBasis();
    PlacedShape p;
    p.shape = &s.shape;
    p.centre = Glm(pose.getOrigin());
    p.basis = glm::mat3(Glm(m.getColumn(0)), Glm(m.getColumn(1)), Glm(m.getColumn(2)));
    return p;
}

void CapsuleSegment(const PlacedShape& p, glm::vec3& a, glm::vec3& b) {
    // A height below 2r leaves no cylinder; the segment shrinks to a point and the capsule acts as
    // a sphere.
    const float half = std::max(0.0f, 0.5f * p.shape->height - p.shape->radius);
    const glm::vec3 axis = p.basis[std::clamp(p.shape->direction, 0, 2)];
    a = p.centre - axis * half;
    b = p.centre + axis * half;
}

// Ray (unit direction) against a sphere: the entry distance, or false (also from inside).
bool RaySphere(glm::vec3 o, glm::vec3 d, glm::vec3 c, float r, float& t) {
    const glm::vec3 oc = o - c;
    const float b = glm::dot(oc, d);
    const float cc = glm::dot(oc, oc) - r * r;
    if (cc <= 0) return false;
    const float h = b * b - cc;
    // Either the line misses the sphere, or the centre lies behind a ray that starts outside.
    if (h < 0 || b > 0) return false;
    // The nearer root: a start 5 away from the centre, aimed at it, with r = 1 gives b = -5, h =
    // 25 - 24 = 1 and t = 4.
    t = -b - std::sqrt(h);
    return true;
}

// Exact closed-form ray tests; a ray that starts inside a shape does not hit it.
bool RayShape(const PlacedShape& p, glm::vec3 o, glm::vec3 d, float& t, glm::vec3& normal) {
    const ColliderShape& s = *p.shape;
    switch (s.kind) {
        case ColliderShape::Kind::Sphere:
            if (!RaySphere(o, d, p.centre, s.radius, t)) return false;
            normal = glm::normalize(o + d * t - p.centre);
            return true;
        case ColliderShape::Kind::Box: {
            // The basis is a pure rotation, so its transpose brings the ray into the box's own
            // axes.
            const glm::mat3 toLocal = glm::transpose(p.basis);
            const glm::vec3 lo = toLocal * (o - p.centre), ld = toLocal * d;
            // Slab test: the ray is inside the box while it is between all three pairs of faces.
            // From (-5, 0, 0) along +x against half extents of 1, enter is 4, leave is 6 and the
            // normal is -x.
            float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
            int axis = -1;
            for (int i = 0; i < 3; ++i) {
                const float h = s.halfExtents[i];
                // A ray parallel to these faces cannot cross them, and dividing by ld would blow
                // up; it either starts between them or misses.
                if (std::fabs(ld[i]) < 1e-12f) {
                    if (lo[i] < -h || lo[i] > h) return false;
                    continue;
                }
                float t0 = (-h - lo[i]) / ld[i], t1 = (h - lo[i]) / ld[i];
                if (t0 > t1) std::swap(t0, t1);
                if (t0 > enter) {
                    enter = t0;
                    axis = i;
                }
                leave = std::min(leave, t1);
                if (enter > leave) return false;
            }
            if (axis < 0 || enter < 0) return false;  // inside, or behind
            t = enter;
            // The face that was entered last is the one hit, and its normal points against the
            // ray.
            normal = p.basis[axis] * (ld[axis] > 0 ? -1.0f : 1.0f);
            return true;
        }
        case ColliderShape::Kind::Capsule: {
            glm::vec3 a, b;
            CapsuleSegment(p, a, b);
            const float r = s.radius;
            const glm::vec3 ba = b - a, oa = o - a;
            const float baba = glm::dot(ba, ba), bard = glm::dot(ba, d), baoa = glm::dot(ba, oa);
            // Inside: no hit.
            const float along = baba > 0 ? std::clamp(baoa / baba, 0.0f, 1.0f) : 0.0f;
            const glm::vec3 nearest = a + ba * along;
            if (glm::dot(o - nearest, o - nearest) <= r * r) return false;
            // This is baba times the squared sine of the angle between ray and axis. Near zero the
            // ray runs along the capsule, so the side cannot be the entry and the caps alone are
            // tested.
            const float qa = baba - bard * bard;
            if (qa > 1e-9f * std::max(baba, 1.0f)) {
                const float qb = baba * glm::dot(d, oa) - baoa * bard;
                const float qc = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
                const float h = qb * qb - qa * qc;
                // The capsule lies within its endless cylinder, so a ray that misses the cylinder
                // misses the caps as well.
                if (h < 0) return false;
                const float tc = (-qb - std::sqrt(h)) / qa;
                // The hit's place along the axis, scaled by baba: from 0 to baba it lies on the
                // straight side, and beyond that a cap decides.
                const float y = baoa + tc * bard;
                if (tc >= 0 && y > 0 && y < baba) {
                    t = tc;
                    const glm::vec3 hit = o + d * t;
                    normal = glm::normalize(hit - (a + ba * (y / baba)));
                    return true;
                }
            }
            // The caps: the nearer sphere hit of the two.
            float ta = 0, tb = 0;
            const bool hitA = RaySphere(o, d, a, r, ta), hitB = RaySphere(o, d, b, r, tb);
            if (!hitA && !hitB) return false;
            const bool useA = hitA && (!hitB || ta <= tb);
            t = useA ? ta : tb;
            normal = glm::normalize(o + d * t - (useA ? a : b));
            return true;
        }
        case ColliderShape::Kind::None: break;
    }
    return false;
}

bool SphereTouches(const PlacedShape& p, glm::vec3 c, float r) {
    const ColliderShape& s = *p.shape;
    switch (s.kind) {
        case ColliderShape::Kind::Sphere: {
            const float reach = r + s.radius;
            return glm::dot(c - p.centre, c - p.centre) <= reach * reach;
        }
        case ColliderShape::Kind::Box: {
            const glm::vec3 local = glm::transpose(p.basis) * (c - p.centre);
            // What is left after clamping is the vector from the nearest point of the box: local
            // (3, 0, 0) with half extents of 1 leaves (2, 0, 0), so a radius of 2 just touches. A
            // centre inside leaves zero.
            const glm::vec3 d = local - glm::clamp(local, -s.halfExtents, s.halfExtents);
            return glm::dot(d, d) <= r * r;
        }
        case ColliderShape::Kind::Capsule: {
            glm::vec3 a, b;
            CapsuleSegment(p, a, b);
            const glm::vec3 ab = b - a;
            const float ll = glm::dot(ab, ab);
            const float t = ll > 0 ? std::clamp(glm::dot(c - a, ab) / ll, 0.0f, 1.0f) : 0.0f;
            const glm::vec3 d = c - (a + ab * t);
            // A sphere touches a capsule when its centre is within both radii of the inner
            // segment.
            const float reach = r + s.radius;
            return glm::dot(d, d) <= reach * reach;
        }
        case ColliderShape::Kind::None: break;
    }
    return false;
}

// Bullet's broadphase finds the objects along the ray; each is tested here in closed form (so
// Bullet's narrow phase is never asked, hence needsCollision answers false).
struct RayCollector final : btCollisionWorld::RayResultCallback {
    std::vector<RaycastHit>& hits;
    glm::vec3 origin, direction;
    float length;
    int32_t mask;
    bool triggers;

    RayCollector(std::vector<RaycastHit>& out, glm::vec3 o, glm::vec3 d, float len, int32_t m, bool trig)
        : hits(out), origin(o), direction(d), length(len), mask(m), triggers(trig) {}

    void Test(Collider* c, const btCollisionObject& o) const {
        if (!Live(c) || (!triggers && c->isTrigger) || !c->physicsState()->btShape) return;
        float t;
        glm::vec3 normal;
        // t is set only when RayShape succeeds, so the length test must come second.
        if (!RayShape(Place(*c, o), origin, direction, t, normal) || t > length) return;
        RaycastHit hit;
        hit.point = origin + direction * t;
        hit.normal = normal;
        hit.distance = t;
        hit.collider = c;
        hits.push_back(hit);
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const int kind = o->getUserIndex();
        if (kind == kOwnerCollider) {
            auto* c = static_cast<Collider*>(o->getUserPointer());
            if (InMask(c->gameObject(), mask)) Test(c, *o);
        } else if (kind == kOwnerBody) {
            auto* body = static_cast<Rigidbody*>(o->getUserPointer());
            // One layer test serves all the children, because they sit on the body's own game
            // object.
            if (InMask(body->gameObject(), mask))
                for (Collider* c : body->physicsState()->children) Test(c, *o);
        }
        return false;
    }

    // Required by the base class. Leaving the fraction unchanged never shortens the ray, so
    // further objects are still visited.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return m_closestHitFraction; }
};

// Gathers the objects whose bounds meet the box; returning true keeps the search going.
struct AabbCollector final : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*>& out;
    explicit AabbCollector(std::vector<const btCollisionObject*>& o) : out(o) {}
    bool process(const btBroadphaseProxy* proxy) override {
        out.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

}  // namespace

int PhysicsWorld::RaycastNonAlloc(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results,
                                  float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    if (!_impl || results.empty()) return 0;
    const float len = glm::length(direction);
    // The negated comparisons turn away NaN along with zero length and non-positive distance.
    if (!(len > 1e-12f) || !(maxDistance > 0)) return 0;
    SyncTransforms();
    WorldImpl& w = *_impl;
    // An unlimited distance is cut to a finite one, since Bullet needs an actual end point for the
    // ray.
    const float distance = std::min(maxDistance, Physics::kMaxRayDistance);
    const glm::vec3 unit = direction / len;
    w.hits.clear();
    RayCollector collector(w.hits, origin, unit, distance, layerMask, TriggersIncluded(triggers, queriesHitTriggers));
    w.world.rayTest(Bt(origin), Bt(origin + unit * distance), collector);
    // Bullet visits objects in tree order, so the hits are sorted by distance; equal distances go
    // by instance id, which makes the result repeatable.
    std::sort(w.hits.begin(), w.hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    // The cut comes after the sort, so a span too small for all hits still gets the nearest ones.
    const size_t n = std::min(results.size(), w.hits.size());
    std::copy_n(w.hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                           int32_t layerMask, QueryTriggerInteraction triggers) {
    // The caller's hit serves as a span of one, so it receives the nearest hit and stays untouched
    // on a miss.
    return RaycastNonAlloc(origin, direction, std::span<RaycastHit>(&hit, 1), maxDistance, layerMask, triggers) == 1;
}

int PhysicsWorld::OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results,
                                        int32_t layerMask, QueryTriggerInteraction query) {
    if (!_impl || results.empty() || !(radius >= 0)) return 0;
    SyncTransforms();
    WorldImpl& w = *_impl;
    const bool triggers = TriggersIncluded(query, queriesHitTriggers);
    w.candidates.clear();
    AabbCollector collector(w.candidates);
    // The box around the sphere is a coarse first filter; what lies in its corners is sorted out
    // by SphereTouches.
    w.broadphase.aabbTest(Bt(center - glm::vec3(radius)), Bt(center + glm::vec3(radius)), collector);
    w.overlaps.clear();
    auto consider = [&](Collider* c, const btCollisionObject& o) {
        if (!Live(c) || !InMask(c->gameObject(), layerMask) || (!triggers && c->isTrigger) ||
            !c->physicsState()->btShape)
            return;
        if (SphereTouches(Place(*c, o), center, radius)) w.overlaps.push_back(c);
    };
    for (const btCollisionObject* o : w.candidates) {
        if (o->getUserIndex() == kOwnerCollider)
            consider(static_cast<Collider*>(o->getUserPointer()), *o);
        else if (o->getUserIndex() == kOwnerBody)
            for (Collider* c : static_cast<Rigidbody*>(o->getUserPointer())->physicsState()->children) consider(c, *o);
    }
    // Sorted by id so that the order, and what a short span leaves out, does not depend on
    // Bullet's tree.
    std::sort(w.overlaps.begin(), w.overlaps.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    const size_t n = std::min(results.size(), w.overlaps.size());
    std::copy_n(w.overlaps.begin(), n, results.begin());
    return static_cast<int>(n);
}

}  // namespace engine
