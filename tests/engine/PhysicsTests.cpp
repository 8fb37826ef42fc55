#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/MathUtil.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Cloth.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/HingeJoint.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/SphereCollider.h"
#include "support/EngineFixture.h"

using engine::Physics;

namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Counts contact-begin callbacks and keeps the last one.
struct ContactCounter : engine::Behaviour, engine::ICollisionHandler {
    int count = 0;
    engine::Collision last;
    void OnCollisionEnter(const engine::Collision& collision) override {
        ++count;
        last = collision;
    }
};

// Knocked away on contact: a rigid body of its own with the other body's velocity plus one unit
// upward as an impulse, then the component goes.
struct KnockOnContact : engine::Behaviour, engine::ICollisionHandler {
    glm::vec3 given{0.0f};
    glm::vec3* report = nullptr;
    void OnCollisionEnter(const engine::Collision& collision) override {
        auto* body = GetComponent<engine::Rigidbody>();
        if (!body) body = &gameObject().AddComponent<engine::Rigidbody>();
        // This object was at rest: the relative velocity is the other body's.
        *report = collision.relativeVelocity + glm::vec3(0, 1, 0);
        body->AddForce(*report, engine::ForceMode::Impulse);
        gameObject().engine().Destroy(this);
    }
};

}  // namespace

class PhysicsTest : public EngineTest {
protected:
    engine::GameObject& At(const std::string& name, glm::vec3 position) {
        auto& go = Create(name);
        go.transform().SetPosition(position);
        return go;
    }
    engine::SphereCollider& Ball(glm::vec3 position, float radius = 0.5f) {
        auto& c = At("ball", position).AddComponent<engine::SphereCollider>();
        c.radius = radius;
        return c;
    }
};

TEST_F(PhysicsTest, RaysHitEachColliderKindTurnedAndScaled) {
    struct Case {
        const char* name;
        glm::vec3 origin;
        glm::vec3 direction;
        float distance;
        glm::vec3 normal;
    };
    // Box 1 x 1 x 1 scaled (2, 1, 1) and turned 90 degrees about Y: half width 0.5 along X, 1 along Z.
    auto& box = Create("box").AddComponent<engine::BoxCollider>();
    box.transform().SetLocalScale({2, 1, 1});
    box.transform().SetRotation(engine::Mathf::Euler(0, 90, 0));
    // Sphere of radius 0.5 scaled (1, 3, 1): world radius 1.5.
    auto& sphere = At("sphere", {20, 0, 0}).AddComponent<engine::SphereCollider>();
    sphere.transform().SetLocalScale({1, 3, 1});
    // Capsule along local Y (radius 0.5, height 3) scaled (2, 1, 1) and turned so its axis lies
    // along world X: radius 1, tips 1.5 from the centre.
    auto& capsule = At("capsule", {40, 0, 0}).AddComponent<engine::CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.height = 3;
    capsule.transform().SetLocalScale({2, 1, 1});
    capsule.transform().SetRotation(engine::Mathf::Euler(0, 0, 90));
    const Case cases[] = {
        {"box from +X", {5, 0, 0}, {-1, 0, 0}, 4.5f, {1, 0, 0}},
        {"box from +Z", {0, 0, 5}, {0, 0, -2}, 4.0f, {0, 0, 1}},
        {"sphere from +X", {25, 0, 0}, {-1, 0, 0}, 3.5f, {1, 0, 0}},
        {"sphere from +Y", {20, 5, 0}, {0, -1, 0}, 3.5f, {0, 1, 0}},
        {"capsule tip from +X", {45, 0, 0}, {-1, 0, 0}, 3.5f, {1, 0, 0}},
        {"capsule side from +Y", {40.5f, 5, 0}, {0, -1, 0}, 4.0f, {0, 1, 0}},
    };
    const engine::Collider* expected[] = {&box, &box, &sphere, &sphere, &capsule, &capsule};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        engine::RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit)) << c.name;
        EXPECT_EQ(hit.collider, expected[i]) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 2e-3f) << c.name;
        ExpectNear(hit.normal, c.normal, 2e-3f);
        ExpectNear(hit.point, c.origin + glm::normalize(c.direction) * c.distance, 2e-3f);
        EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, c.distance - 0.01f)) << c.name << " too short";
    }
    // Moving a parent moves the collider for the next query.
    auto& parent = Create("parent");
    box.transform().SetParent(&parent.transform());
    parent.transform().SetPosition({0, 10, 0});
    EXPECT_FALSE(Physics::Raycast({5, 0, 0}, {-1, 0, 0}, 6.0f));
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 10, 0}, {-1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 2e-3f);
}

TEST_F(PhysicsTest, LayerMasksAndTriggersSelectWhatRaysAndOverlapsSee) {
    auto& plain = Ball({0, 0, 3});
    auto& ignored = Ball({0, 0, 6});
    ignored.gameObject().layer = Physics::kIgnoreRaycastLayer;
    auto& trigger = Ball({0, 0, 9});
    trigger.isTrigger = true;
    auto& layer5 = Ball({0, 0, 12});
    layer5.gameObject().layer = 5;

    struct Case {
        const char* name;
        int32_t mask;
        engine::QueryTriggerInteraction triggers;
        std::vector<const engine::Collider*> hits;
    };
    using Q = engine::QueryTriggerInteraction;
    const Case cases[] = {
        {"default mask skips layer 2", Physics::kDefaultRaycastLayers, Q::UseGlobal, {&plain, &trigger, &layer5}},
        {"all layers", Physics::kAllLayers, Q::UseGlobal, {&plain, &ignored, &trigger, &layer5}},
        {"triggers ignored", Physics::kAllLayers, Q::Ignore, {&plain, &ignored, &layer5}},
        {"layer 5 only", 1 << 5, Q::Collide, {&layer5}},
        {"no layer", 0, Q::Collide, {}},
    };
    for (const Case& c : cases) {
        std::array<engine::RaycastHit, 8> hits;
        const int n = Physics::RaycastNonAlloc({0, 0, -5}, {0, 0, 1}, hits, 100, c.mask, c.triggers);
        ASSERT_EQ(n, static_cast<int>(c.hits.size())) << c.name;
        for (int i = 0; i < n; ++i) EXPECT_EQ(hits[static_cast<size_t>(i)].collider, c.hits[static_cast<size_t>(i)]) << c.name;
        std::array<engine::Collider*, 8> found;
        const int m = Physics::OverlapSphereNonAlloc({0, 0, 7.5f}, 10, found, c.mask, c.triggers);
        ASSERT_EQ(m, static_cast<int>(c.hits.size())) << c.name;
    }
    // The nearest hit of a single ray; the world's switch decides for UseGlobal.
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 20}, {0, 0, -1}, hit, 100, 1));
    EXPECT_EQ(hit.collider, &trigger);
    engine().physics().queriesHitTriggers = false;
    ASSERT_TRUE(Physics::Raycast({0, 0, 20}, {0, 0, -1}, hit, 100, 1));
    EXPECT_EQ(hit.collider, &plain);
}

TEST_F(PhysicsTest, HitsComeByDistanceOverlapsByIdAndTheSpanCapsTheCount) {
    std::vector<engine::SphereCollider*> balls;
    for (float z : {8.0f, 2.0f, 6.0f, 4.0f, 10.0f}) balls.push_back(&Ball({0, 0, z}));
    std::array<engine::RaycastHit, 3> hits;
    ASSERT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits), 3);
    EXPECT_EQ(hits[0].collider, balls[1]);
    EXPECT_EQ(hits[1].collider, balls[3]);
    EXPECT_EQ(hits[2].collider, balls[2]);
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-3f);

    std::array<engine::Collider*, 2> two;
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 6}, 5, two), 2);
    EXPECT_EQ(two[0], balls[0]);  // the lowest instance ids, whatever the distance
    EXPECT_EQ(two[1], balls[1]);
    std::array<engine::Collider*, 8> all;
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 6}, 5, all), 5);
    // Touching counts; a gap does not. Box and capsule are tested against their exact shapes.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0.99f, 2}, 0.5f, all), 1);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 1.01f, 2}, 0.5f, all), 0);
    auto& box = At("box", {20, 0, 0}).AddComponent<engine::BoxCollider>();
    box.transform().SetRotation(engine::Mathf::Euler(0, 45, 0));
    const float corner = std::sqrt(0.5f);  // the turned unit box reaches this far along X
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({20 + corner + 0.09f, 0, 0}, 0.1f, all), 1);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({20 + corner + 0.11f, 0, 0}, 0.1f, all), 0);
    // The sphere test is exact: inside the box's bounds near the corner is not a hit.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({20.6f, 0, 0.6f}, 0.05f, all), 0);
    auto& capsule = At("capsule", {40, 0, 0}).AddComponent<engine::CapsuleCollider>();
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({40.45f, 0.95f, 0}, 0.1f, all), 0);  // beside the cap
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({40, 1.05f, 0}, 0.1f, all), 1);       // the tip is at 1
    EXPECT_EQ(all[0], &capsule);
}

TEST_F(PhysicsTest, QueriesReturnLiveEnabledCollidersOnly) {
    auto& a = Ball({0, 0, 2});
    auto& b = Ball({0, 0, 4});
    auto& c = Ball({0, 0, 6});
    std::array<engine::RaycastHit, 4> hits;
    ASSERT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits), 3);
    a.SetEnabled(false);
    b.gameObject().SetActive(false);
    engine().DestroyImmediate(&c.gameObject());
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits), 0);
    a.SetEnabled(true);
    ASSERT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits), 1);
    EXPECT_EQ(hits[0].collider, &a);

    // A collider switched off by one contact callback is gone for a query in the next one.
    struct DisableOther : engine::Behaviour, engine::ICollisionHandler {
        engine::Collider* target = nullptr;
        void OnCollisionEnter(const engine::Collision&) override { target->SetEnabled(false); }
    };
    struct QueryOnContact : engine::Behaviour, engine::ICollisionHandler {
        int seen = -1;
        void OnCollisionEnter(const engine::Collision&) override {
            std::array<engine::RaycastHit, 4> found;
            seen = Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, found);
        }
    };
    // The faller is older, so its side of the pair is called first.
    auto& faller = Ball({10, 0.2f, 0});
    auto& floor = At("floor", {10, -1, 0}).AddComponent<engine::BoxCollider>();
    floor.size = {4, 1, 4};
    faller.gameObject().AddComponent<engine::Rigidbody>();
    faller.gameObject().AddComponent<DisableOther>().target = &a;
    auto& query = floor.gameObject().AddComponent<QueryOnContact>();
    StepSeconds(1);
    EXPECT_EQ(query.seen, 0);
}

TEST_F(PhysicsTest, AnObjectTakingPhysicsAfterAnotherLetItGoStandsForItselfOnly) {
    // The first object's physics goes, then comes back, while a second object takes some:
    // each answers for its own pose and body.
    auto& a = Ball({0, 0, 2});
    auto& bodyA = a.gameObject().AddComponent<engine::Rigidbody>();
    bodyA.SetUseGravity(false);
    Step();
    a.gameObject().SetActive(false);
    auto& b = Ball({0, 0, 5});
    auto& bodyB = b.gameObject().AddComponent<engine::Rigidbody>();
    bodyB.SetUseGravity(false);
    Step();
    std::array<engine::RaycastHit, 4> hits;
    ASSERT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits), 1);
    EXPECT_EQ(hits[0].collider, &b);
    a.gameObject().SetActive(true);
    bodyB.SetVelocity(glm::vec3(1, 0, 0));
    StepSeconds(1);
    ASSERT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits), 1);
    EXPECT_EQ(hits[0].collider, &a);
    ExpectNear(a.transform().position(), {0, 0, 2}, 1e-4f);
    ExpectNear(b.transform().position(), {1, 0, 5}, 0.05f);
}

TEST_F(PhysicsTest, FixedStepsOfScaledTimeAtMostSixteenAFrame) {
    engine().SetFixedDelta(1.0 / 60.0);
    Ball({0, 0, 0}).gameObject().AddComponent<engine::Rigidbody>();
    int steps = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        steps += engine().physics().stepsLastFrame();
    }
    EXPECT_EQ(steps, 50);  // one second
    // A 15x prewarm frame at 60 fps needs 12 or 13 steps; all of them run.
    engine::Time::SetTimeScale(15);
    Step();
    const int a = engine().physics().stepsLastFrame();
    Step();
    EXPECT_EQ(a + engine().physics().stepsLastFrame(), 25);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    // A third of a second at 15x would need 250: 16 run, the rest is dropped, said once.
    engine().SetFixedDelta(1.0 / 3.0);
    Step(2);
    EXPECT_EQ(engine().physics().stepsLastFrame(), engine::PhysicsWorld::kMaxStepsPerFrame);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "dropped the rest"), 1);
}

TEST_F(PhysicsTest, ContactBeginsOncePerNewPairOnBothObjects) {
    auto& floor = At("floor", {0, -0.5f, 0}).AddComponent<engine::BoxCollider>();
    floor.size = {10, 1, 10};
    auto& floorCounter = floor.gameObject().AddComponent<ContactCounter>();
    auto& ball = Ball({0, 2, 0});
    auto& body = ball.gameObject().AddComponent<engine::Rigidbody>();
    auto& ballCounter = ball.gameObject().AddComponent<ContactCounter>();
    StepSeconds(3);  // falls, bounces a little, rests
    EXPECT_EQ(floorCounter.count, 1);
    EXPECT_EQ(ballCounter.count, 1);
    EXPECT_EQ(floorCounter.last.collider, &ball);
    EXPECT_EQ(floorCounter.last.rigidbody, &body);
    EXPECT_EQ(ballCounter.last.collider, &floor);
    EXPECT_EQ(ballCounter.last.rigidbody, nullptr);
    EXPECT_GT(ballCounter.last.relativeVelocity.y, 3.0f);  // the ball came down at over 3 m/s
    EXPECT_NEAR(ballCounter.last.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
    // Lifted and dropped again: a new pair.
    ball.transform().SetPosition({0, 2, 0});
    body.SetVelocity({0, 0, 0});
    StepSeconds(2);
    EXPECT_EQ(floorCounter.count, 2);
    EXPECT_EQ(ballCounter.count, 2);
    // Triggers and kinematic-against-static pairs make no contacts.
    auto& zone = At("zone", {5, 0.5f, 0}).AddComponent<engine::BoxCollider>();
    zone.isTrigger = true;
    auto& zoneCounter = zone.gameObject().AddComponent<ContactCounter>();
    auto& mover = Ball({5, 3, 0});
    mover.gameObject().AddComponent<engine::Rigidbody>();
    auto& kinematic = Ball({-3, 0.4f, 0});
    kinematic.gameObject().AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    StepSeconds(2);
    EXPECT_EQ(zoneCounter.count, 0);
    EXPECT_EQ(floorCounter.count, 3);  // the mover fell through the trigger onto the floor
    EXPECT_LT(mover.transform().position().y, 0.6f);
}

TEST_F(PhysicsTest, AKnockedObjectTakesTheOtherBodysVelocityPlusOneUpAsAnImpulse) {
    engine().physics().SetGravity({0, 0, 0});
    auto& crate = At("crate", {3, 0, 0}).AddComponent<engine::BoxCollider>();
    glm::vec3 given{0.0f};
    crate.gameObject().AddComponent<KnockOnContact>().report = &given;
    auto& ball = Ball({0, 0, 0});
    auto& body = ball.gameObject().AddComponent<engine::Rigidbody>();
    body.SetMass(2);
    body.SetVelocity({4, 0, 0});
    engine::Rigidbody* knocked = nullptr;
    for (int i = 0; i < 120 && !knocked; ++i) {
        Step();
        knocked = crate.GetComponent<engine::Rigidbody>();
    }
    ASSERT_NE(knocked, nullptr);
    EXPECT_NEAR(given.y, 1.0f, 1e-5f);
    EXPECT_GT(given.x, 0.5f);
    // A unit-mass body: the impulse is its velocity, before any step has moved it.
    ExpectNear(knocked->velocity(), given, 1e-5f);
    EXPECT_EQ(crate.GetComponent<KnockOnContact>(), nullptr);
    const glm::vec3 before = crate.transform().position();
    StepSeconds(0.5);
    const glm::vec3 moved = crate.transform().position() - before;
    EXPECT_GT(moved.x, 0.1f);
    EXPECT_GT(moved.y, 0.1f);
}

TEST_F(PhysicsTest, AHingeChainUnderAMovingRootSwaysAndSettlesWithinItsLimits) {
    engine().SetFixedDelta(engine::PhysicsWorld::kFixedStep);  // one step a frame
    auto& root = Create("root");
    auto& rootBody = root.AddComponent<engine::Rigidbody>();
    rootBody.SetIsKinematic(true);
    engine::Rigidbody* below = &rootBody;
    std::vector<engine::HingeJoint*> chain;
    constexpr float kLimit = 25;
    for (int i = 1; i <= 5; ++i) {
        auto& link = Create("link");
        link.transform().SetPosition({0, 0.4f * static_cast<float>(i), 0});
        auto& joint = link.AddComponent<engine::HingeJoint>();  // brings its rigid body
        // The column stands on its springs (a carried stack has no weight to fall over by).
        link.GetComponent<engine::Rigidbody>()->SetUseGravity(false);
        link.GetComponent<engine::Rigidbody>()->SetAngularDrag(0.5f);
        joint.SetAxis({0, 0, 1});
        joint.SetAnchor({0, -0.2f, 0});
        joint.SetUseLimits(true);
        joint.SetLimits({-kLimit, kLimit});
        joint.SetUseSpring(true);
        joint.SetSpring({60, 4, 0});
        joint.SetConnectedBody(below);
        below = link.GetComponent<engine::Rigidbody>();
        chain.push_back(&joint);
    }
    Step();
    for (auto* joint : chain) ASSERT_TRUE(joint->isConnected());
    float largest = 0;
    for (int step = 0; step < 10000; ++step) {
        if (step < 3000) {
            const float t = static_cast<float>(step) * 0.02f;
            root.transform().SetPosition({0.5f * (1.0f - std::cos(t * 2.0f)), 0, 0});  // a carrier walking to and fro
        }
        Step();
        for (auto* joint : chain) {
            const float angle = joint->angle();
            ASSERT_FALSE(std::isnan(angle)) << "step " << step;
            ASSERT_LE(std::fabs(angle), kLimit + 1.0f) << "step " << step;
            largest = std::max(largest, std::fabs(angle));
        }
    }
    EXPECT_GT(largest, 5.0f);  // it did sway
    for (auto* joint : chain) {
        EXPECT_LT(std::fabs(joint->angle()), 2.0f);  // and came back upright
        const glm::vec3 p = joint->transform().position();
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
        EXPECT_LT(glm::length(joint->GetComponent<engine::Rigidbody>()->angularVelocity()), 0.05f);
    }
    EXPECT_NEAR(chain.back()->transform().position().y, 2.0f, 0.1f);
}

TEST_F(PhysicsTest, AJointWhoseConnectedBodyIsDestroyedBreaks) {
    auto& anchor = Create("anchor");
    anchor.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& hanging = At("hanging", {0, -1, 0});
    auto& joint = hanging.AddComponent<engine::HingeJoint>();
    joint.SetConnectedBody(anchor.GetComponent<engine::Rigidbody>());
    StepSeconds(0.5);
    ASSERT_TRUE(joint.isConnected());
    EXPECT_NEAR(hanging.transform().position().y, -1.0f, 0.02f);
    EXPECT_NEAR(joint.connectedAnchor().y, -1.0f, 1e-4f);  // auto-configured where it was made
    engine().Destroy(&anchor);
    StepSeconds(1);
    EXPECT_FALSE(joint.isConnected());
    EXPECT_TRUE(joint.isBroken());
    EXPECT_LT(hanging.transform().position().y, -3.0f);  // free, it falls
    // A new connected body joins it again.
    auto& other = At("other", hanging.transform().position() + glm::vec3(0, 1, 0));
    other.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    joint.SetConnectedBody(other.GetComponent<engine::Rigidbody>());
    Step(2);
    EXPECT_TRUE(joint.isConnected());
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(PhysicsTest, APooledJointComesBackAtRestAndTakesItsNewConnectedAnchor) {
    // As a carried stack uses its pooled joints: placed on the joint below, connected to its
    // body, the automatic anchor off, the connected anchor at the item's height.
    engine().physics().SetGravity({0, 0, 0});
    auto& below = Create("below");
    auto& belowBody = below.AddComponent<engine::Rigidbody>();
    belowBody.SetIsKinematic(true);
    auto& item = At("joint", {3, 0, 0});
    auto& joint = item.AddComponent<engine::HingeJoint>();
    auto& body = *item.GetComponent<engine::Rigidbody>();
    body.SetVelocity({0, 5, 0});
    Step(3);
    item.SetActive(false);  // back to its pool
    Step();
    EXPECT_FALSE(joint.isConnected());
    item.SetActive(true);
    item.transform().SetPositionAndRotation(below.transform().position(), below.transform().rotation());
    joint.SetConnectedBody(&belowBody);
    joint.SetAutoConfigureConnectedAnchor(false);
    joint.SetConnectedAnchor({0, 0.5f, 0});
    EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
    StepSeconds(1);
    ASSERT_TRUE(joint.isConnected());
    ExpectNear(item.transform().position(), {0, 0.5f, 0}, 0.02f);
    // The anchor set again to the same value changes nothing; a new height moves the item.
    joint.SetConnectedAnchor({0, 0.5f, 0});
    joint.SetConnectedAnchor({0, 0.8f, 0});
    StepSeconds(1);
    ExpectNear(item.transform().position(), {0, 0.8f, 0}, 0.02f);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(PhysicsTest, ClothCollidesWithTheCapsulesItIsGivenOnly) {
    auto cloth = [this](float x) -> engine::Cloth& {
        auto& go = At("curtain", {x, 0, 0});
        return go.AddComponent<engine::Cloth>();
    };
    auto capsuleAt = [this](float x) -> engine::CapsuleCollider& {
        auto& c = At("leg", {x, -0.2f, 0.1f}).AddComponent<engine::CapsuleCollider>();
        c.radius = 0.2f;
        c.height = 1.2f;
        c.direction = 0;  // across the curtain
        return c;
    };
    auto& given = cloth(0);
    auto& notGiven = cloth(5);
    auto& capsule = capsuleAt(0);
    auto& other = capsuleAt(5);
    engine::CapsuleCollider* list[] = {&capsule};
    given.SetCapsuleColliders(list);
    ASSERT_EQ(given.capsuleColliders().size(), 1u);
    EXPECT_EQ(given.capsuleColliders()[0].Get(), &capsule);
    (void)other;
    StepSeconds(2);
    auto deepest = [](const engine::Cloth& c) {
        float z = 0;
        for (const glm::vec3& v : c.vertices()) z = std::min(z, v.z);
        return z;
    };
    ASSERT_EQ(given.vertices().size(), 64u);
    // The top row holds where it was made.
    EXPECT_NEAR(given.vertices()[0].y, 0.5f, 1e-4f);
    EXPECT_NEAR(given.vertices()[7].x, 0.5f, 1e-4f);
    // The capsule, 0.1 m in front, pushes the given cloth back; the other passes through its cloth.
    EXPECT_LT(deepest(given), -0.05f);
    EXPECT_GT(deepest(notGiven), -0.01f);
    // Moving the object carries the pinned row along.
    given.transform().SetPosition({0, 1, 0});
    Step();
    EXPECT_NEAR(given.vertices()[0].y, 0.5f, 1e-3f);
}

TEST_F(PhysicsTest, SeededRunsRepeatExactly) {
    auto run = [] {
        engine::Engine e;
        auto& floor = e.CreateGameObject("floor").AddComponent<engine::BoxCollider>();
        floor.size = {10, 1, 10};
        floor.transform().SetPosition({0, -0.5f, 0});
        std::vector<engine::Transform*> bodies;
        for (int i = 0; i < 6; ++i) {
            auto& go = e.CreateGameObject("crate");
            go.transform().SetPosition({0.3f * static_cast<float>(i % 2), 1.0f + 1.1f * static_cast<float>(i), 0});
            go.transform().SetRotation(engine::Mathf::Euler(10.0f * static_cast<float>(i), 0, 5));
            go.AddComponent<engine::BoxCollider>();
            go.AddComponent<engine::Rigidbody>();
            bodies.push_back(&go.transform());
        }
        for (int i = 0; i < 240; ++i) e.Frame();
        std::vector<float> out;
        for (auto* t : bodies)
            for (float v : {t->position().x, t->position().y, t->position().z, t->rotation().w}) out.push_back(v);
        return out;
    };
    const auto a = run();
    const auto b = run();
    EXPECT_EQ(a, b);
}
