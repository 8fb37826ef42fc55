/*
 * Checks the geometry helpers against hand-computed values: distances on the floor plane,
 * parabolic interpolation, closest-item searches, collider bounds, random floor points and Perlin
 * noise. The Helper functions tested here measure in x and z and ignore height, while
 * ComponentUtils::GetClosest measures in full space, and several cases are built so that the two
 * disagree. Random results are sampled many times and tested for lying inside the shape, since no
 * exact value can be expected. Scene objects come from the engine fixture, whose log also shows
 * whether a random search gave up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "Core/Utils/ComponentUtils.h"
#include "Core/Utils/Helper.h"
#include "engine/BoxCollider.h"
#include "engine/MathUtil.h"
#include "engine/PerlinNoise.h"
#include "engine/SphereCollider.h"
#include "support/EngineFixture.h"

using Core::Utils::ComponentUtils;
using Core::Utils::Helper;

namespace {

// Compares axis by axis, so a failure names the axis. Points computed through a rotation need a
// wider tolerance than the default.
void ExpectVec(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(FloorDistanceTest, WithinRadiusIsStrictAndIgnoresHeight) {
    struct Case {
        glm::vec3 p, q;
        float radius;
        bool within;
    };
    // The offset (3, 4) on the floor is exactly 5 long, which a strict comparison leaves out. The
    // fourth and fifth rows differ by 14 in height, yet only 0.49 against 0.5 on the floor decides
    // them.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {3, 0, 4}, 5, false},          // exactly the radius apart
        {{0, 0, 0}, {3, 0, 4}, 5.0001f, true},
        {{0, 0, 0}, {0, 100, 0}, 0.5f, true},      // height alone never separates
        {{1, 7, 1}, {1, -7, 1.49f}, 0.5f, true},
        {{1, 7, 1}, {1, -7, 1.5f}, 0.5f, false},
        {{0, 0, 0}, {0, 0, 0}, 0, false},          // zero radius holds nothing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Helper::WithinRadius(c.p, c.q, c.radius), c.within)
            << c.q.x << "," << c.q.y << "," << c.q.z << " r " << c.radius;
    }
    // 3 squared plus 4 squared; the height difference of 22 does not enter.
    EXPECT_FLOAT_EQ(Helper::SqrDistance({1, 2, 3}, {4, -20, 7}), 25.0f);
}

TEST(FloorDistanceTest, LerpParabolicEndsAndApex) {
    const glm::vec3 from(0, 1, 0);
    const glm::vec3 to(10, 3, -4);
    const float h = 2;
    struct Case {
        float t;
        glm::vec3 expected;
    };
    // The lift is 4 * h * t * (1 - t): h at the middle and 0.75 * h at a quarter. At t = 1.5 the
    // line stays at its end, height 3, while the lift is 4 * 2 * 1.5 * -0.5 = -6, so the result
    // lies at height -3.
    const std::vector<Case> cases = {
        {0.0f, from},
        {1.0f, to},
        {0.5f, glm::vec3(5, 2, -2) + glm::vec3(0, h, 0)},
        {0.25f, glm::vec3(2.5f, 1.5f, -1) + glm::vec3(0, 0.75f * h, 0)},
        // Beyond the ends the line is clamped but the lift is not: it dips below.
        {1.5f, to + glm::vec3(0, -0.5f * 4 * h * 1.5f, 0)},
        {-0.5f, from + glm::vec3(0, 1.5f * 4 * h * -0.5f, 0)},
    };
    for (const auto& c : cases) {
        // ExpectVec reports its own lines on failure, so the trace is what tells which t was at
        // fault.
        SCOPED_TRACE(c.t);
        ExpectVec(Helper::LerpParabolic(from, to, c.t, h), c.expected);
    }
}

class SceneGeometryTest : public EngineTest {
protected:
    // The scene owns the object; the reference is good until that object is destroyed.
    engine::Transform& At(glm::vec3 position, const char* name = "point") {
        auto& t = Create(name).transform();
        t.SetPosition(position);
        return t;
    }
};

TEST_F(SceneGeometryTest, ClosestPicksOnTheFloorAndInSpace) {
    auto& a = At({2, 0, 0}, "a");
    auto& b = At({0, 50, 2}, "b");  // same floor distance as a, far above
    auto& c = At({-3, 0, 0}, "c");
    std::vector<engine::Transform*> items = {&a, &b, &c};

    // Floor distance: a and b tie, the later wins; in space a is strictly closer.
    EXPECT_EQ(Helper::FindClosest(glm::vec3(0), items), &b);
    EXPECT_EQ(ComponentUtils::GetClosest(items, glm::vec3(0)), &a);
    // A tie in space keeps the earlier one.
    auto& a2 = At({-2, 0, 0}, "a2");
    std::vector<engine::Transform*> tie = {&a, &a2};
    EXPECT_EQ(ComponentUtils::GetClosest(tie, glm::vec3(0)), &a);
    EXPECT_EQ(Helper::FindClosest(glm::vec3(0), tie), &a2);

    // No candidates gives null, so callers have to check the result.
    EXPECT_EQ(Helper::FindClosest(glm::vec3(0), std::vector<engine::Transform*>{}), nullptr);
    EXPECT_TRUE(Helper::WithinRadius(a, b, 3.0f));
    // 2 squared plus 2 squared, without the 50 of height. The root is about 2.83, which is why
    // radius 3 holds in the check before.
    EXPECT_FLOAT_EQ(Helper::SqrDistance(a, b), 8.0f);

    // Refs of destroyed components are passed over.
    std::vector<engine::Ref<engine::Transform>> refs = {&a, &c};
    // a is nearer than c (2 against 3), so c can win only if the dead reference is skipped.
    engine().DestroyImmediate(&a.gameObject());
    EXPECT_EQ(Helper::FindClosest(glm::vec3(0), refs).Get(), &c);
}

TEST_F(SceneGeometryTest, ColliderBoundsAndClosestPoints) {
    auto& go = Create("box");
    go.transform().SetPosition({1, 0, 0});
    go.transform().SetRotation(engine::Mathf::Euler(0, 45, 0));
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.size = {2, 2, 2};
    const float diagonal = std::sqrt(2.0f);
    ExpectVec(box.bounds().center, {1, 0, 0});
    // Turned by 45 degrees, the half size of 1 puts a corner at the square root of 2 along x and
    // z. The height is untouched because the turn is about y.
    ExpectVec(box.bounds().extents, {diagonal, 1, diagonal});
    ExpectVec(box.ClosestPoint({1.2f, 0.5f, 0.1f}), {1.2f, 0.5f, 0.1f});  // inside: itself
    ExpectVec(box.ClosestPoint({1 + 5, 0, 0}), {1 + diagonal, 0, 0});      // out past a corner
    ExpectVec(box.ClosestPoint({1, 9, 0}), {1, 1, 0});                     // above the top face

    auto& ball = Create("ball").AddComponent<engine::SphereCollider>();
    ball.transform().SetPosition({0, 2, 0});
    ball.transform().SetLocalScale({1, 3, 2});
    ball.radius = 0.5f;
    // The largest scale axis sets the radius: 0.5 * 3 = 1.5. The ball stays a sphere under uneven
    // scale, so its top is at 2 + 1.5 = 3.5.
    EXPECT_FLOAT_EQ(ball.worldRadius(), 1.5f);
    ExpectVec(ball.bounds().extents, glm::vec3(1.5f));
    ExpectVec(ball.ClosestPoint({0, 10, 0}), {0, 3.5f, 0});
    ExpectVec(ball.ClosestPoint({0.5f, 2, 0}), {0.5f, 2, 0});
}

TEST_F(SceneGeometryTest, RandomPointsLieOnTheFloorInsideTheShape) {
    auto& go = Create("turned box");
    go.transform().SetPosition({4, 0, -2});
    go.transform().SetRotation(engine::Mathf::Euler(0, 30, 0));
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.size = {3, 1, 1};
    for (int i = 0; i < 100; ++i) {
        const glm::vec3 p = Helper::RandomPointInCollider(box);
        EXPECT_EQ(p.y, 0.0f);
        // A point that is its own closest point lies inside the box or on its surface.
        ExpectVec(box.ClosestPoint(p), p, 1e-4f);
    }
    const engine::Bounds area(glm::vec3(1, 5, 1), glm::vec3(4, 2, 2));
    for (int i = 0; i < 100; ++i) {
        const glm::vec3 p = Helper::RandomPointInBounds(area);
        EXPECT_EQ(p.y, 0.0f);
        // Bounds take a centre and a full size, so x spans 1 - 2 to 1 + 2 and z spans 1 - 1 to 1 +
        // 1. The height range, 4 to 6, misses the floor, yet the points still come back at height
        // 0.
        EXPECT_TRUE(p.x >= -1 && p.x <= 3 && p.z >= 0 && p.z <= 2) << p.x << "," << p.z;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(SceneGeometryTest, RandomPointInASlenderColliderIsFoundAndBaseTypesDispatch) {
    // A thin box turned 45 degrees fills about 2% of its bounding box: still no give-up.
    auto& go = Create("plank");
    go.transform().SetRotation(engine::Mathf::Euler(0, 45, 0));
    auto& plank = go.AddComponent<engine::BoxCollider>();
    // On the floor the plank covers 10 * 0.1 = 1, while its bounding square has sides of about
    // 7.14 and an area near 51. Plain sampling of the bounds would miss about 49 times out of 50.
    plank.size = {10, 1, 0.1f};
    const engine::Collider& asCollider = plank;
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 p = Helper::RandomPointInCollider(asCollider);
        ExpectVec(plank.ClosestPoint(p), p, 1e-4f);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);

    auto& ball = Create("ball").AddComponent<engine::SphereCollider>();
    const glm::vec3 p = Helper::RandomPointInCollider(static_cast<const engine::Collider&>(ball));
    // The ball sits at the origin with radius 0.5, so the squared distance may reach 0.25.
    EXPECT_LE(p.x * p.x + p.z * p.z, 0.25f + 1e-5f);

    struct Plain : engine::Collider {};
    auto& plain = Create("plain").AddComponent<Plain>();
    // A collider type the helper does not know is refused with an exception and gets no fallback
    // point.
    EXPECT_THROW(Helper::RandomPointInCollider(plain), std::invalid_argument);
}

TEST_F(SceneGeometryTest, RandomPointInAColliderWithoutAFloorPointGivesUpAtTheCentre) {
    auto& ball = Create("floating ball").AddComponent<engine::SphereCollider>();
    ball.transform().SetPosition({2, 5, 3});  // radius 0.5 never reaches height 0
    // The ball spans heights 4.5 to 5.5. The fallback is its centre at height 5, so after a
    // give-up the result is not on the floor.
    ExpectVec(Helper::RandomPointInCollider(ball), {2, 5, 3});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "RandomPointInCollider found no point"), 1);
}

TEST_F(SceneGeometryTest, GetOrAddComponentAddsOnlyWhenMissing) {
    auto& go = Create("holder");
    auto& added = Helper::GetOrAddComponent<engine::BoxCollider>(go);
    EXPECT_EQ(&Helper::GetOrAddComponent<engine::BoxCollider>(go), &added);
    EXPECT_EQ(go.GetComponents<engine::BoxCollider>().size(), 1u);
}

TEST(PerlinNoiseTest, DeterministicBoundedAndVarying) {
    // The two start at the opposite ends of the range, so the first samples replace them.
    float low = 1;
    float high = 0;
    for (int i = 0; i < 2000; ++i) {
        // The steps are fractional and x starts below zero, so the samples fall between lattice
        // points and on both sides of the origin.
        const float x = i * 0.173f - 90;
        const float y = i * 0.031f + 7;
        const float n = engine::PerlinNoise(x, y);
        EXPECT_GE(n, 0.0f);
        EXPECT_LE(n, 1.0f);
        EXPECT_EQ(n, engine::PerlinNoise(x, y));
        low = std::min(low, n);
        high = std::max(high, n);
    }
    // A constant 0.5 would pass all the checks in the loop; these two demand real variation.
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 0.7f);
    // Gradient noise is zero where both coordinates are whole, and the shift to the 0 to 1 range
    // makes that 0.5.
    EXPECT_FLOAT_EQ(engine::PerlinNoise(3, -8), 0.5f);  // lattice points
    // Rows far out (the cooldowns' random rows reach +-2^31) still vary along the lane.
    const float row = -2147483648.0f;
    // Floats this large have no fractional part left, so all variation has to come from the second
    // coordinate.
    EXPECT_NE(engine::PerlinNoise(row, 0.3f), engine::PerlinNoise(row, 0.6f));
    // NaN input gives the middle value and does not spread to the result.
    EXPECT_FLOAT_EQ(engine::PerlinNoise(std::nanf(""), 1), 0.5f);
}

}  // namespace
