/*
 * Pins down the numeric behaviour of the engine's maths helpers with hand-worked values:
 * rotations, scalars, rounding, damping, boxes, curves and gradients. Vectors are compared per
 * component and quaternions by rotation, through the two helpers at the top. Angles are in
 * degrees. The tests share no state; the damping loops carry their velocity from call to call
 * themselves.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/AnimationCurve.h"
#include "engine/Bounds.h"
#include "engine/Gradient.h"
#include "engine/MathUtil.h"
#include "engine/RandomGenerator.h"

namespace {

using engine::Mathf;

void ExpectVec(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation (q and -q are the same).
void ExpectSameRotation(glm::quat a, glm::quat b, float tolerance = 1e-4f) {
    // For unit quaternions the dot product is the cosine of half the angle between them, and fabs
    // folds q and -q together. The default 1e-4 therefore lets through about 1.6 degrees: cos(0.8)
    // is 0.9999.
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, tolerance)
        << "(" << a.w << "," << a.x << "," << a.y << "," << a.z << ") vs (" << b.w << "," << b.x << "," << b.y << ","
        << b.z << ")";
}

TEST(MathfTest, EulerFollowsTheAuthoringConventions) {
    ExpectVec(Mathf::Euler(0, 90, 0) * glm::vec3(0, 0, 1), {1, 0, 0});   // yaw turns forward to the right
    ExpectVec(Mathf::Euler(90, 0, 0) * glm::vec3(0, 0, 1), {0, -1, 0});  // pitch turns it down
    ExpectVec(Mathf::Euler(0, 0, 90) * glm::vec3(1, 0, 0), {0, 1, 0});   // roll turns right to up
    // Z first, then X, then Y.
    ExpectSameRotation(Mathf::Euler(30, 40, 50), Mathf::AngleAxis(40, {0, 1, 0}) * Mathf::AngleAxis(30, {1, 0, 0}) *
                                                     Mathf::AngleAxis(50, {0, 0, 1}));
}

TEST(MathfTest, EulerAnglesRoundTrip) {
    // These triples have pitch within 90 degrees of level and all angles in [0, 360), the form
    // EulerAngles returns, so they can be compared number by number. 359.5 must not come back as
    // -0.5.
    const glm::vec3 canonical[] = {{30, 45, 60}, {330, 10, 350}, {0, 0, 0}, {89, 20, 30}, {10, 200, 0}, {0, 0, 359.5f}};
    for (const glm::vec3& angles : canonical) ExpectVec(Mathf::EulerAngles(Mathf::Euler(angles)), angles, 2e-3f);

    // Any rotation, including pitch beyond 90 and the gimbal poles, comes back as the same rotation.
    std::vector<glm::quat> rotations = {Mathf::Euler(90, 30, 0), Mathf::Euler(270, 30, 40), Mathf::Euler(100, 0, 0),
                                        Mathf::Euler(-90, 10, 20)};
    engine::RandomGenerator random(5);
    for (int i = 0; i < 200; ++i) rotations.push_back(Mathf::Euler(random.Range(-720.0f, 720.0f), random.Range(-720.0f, 720.0f), random.Range(-720.0f, 720.0f)));
    for (const glm::quat& q : rotations) {
        const glm::vec3 angles = Mathf::EulerAngles(q);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(angles[axis], 0.0f);
            // Strictly below 360: adding 360 to a tiny negative angle such as -1e-6 rounds to
            // exactly 360 in float.
            EXPECT_LT(angles[axis], 360.0f);
        }
        // The angles themselves may differ from the input, since Euler(100, 0, 0) is the same
        // rotation as (80, 180, 180); only the rotation is compared.
        ExpectSameRotation(Mathf::Euler(angles), q);
    }
}

TEST(MathfTest, LookRotationTurnsForwardOntoTheDirection) {
    // The last two are parallel to the default up, where a cross product with up vanishes and
    // gives no right axis.
    const glm::vec3 directions[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {-4, 0.5f, -2}, {0, 1, 0}, {0, -3, 0}};
    for (const glm::vec3& d : directions) {
        const glm::quat q = Mathf::LookRotation(d);
        ExpectVec(q * glm::vec3(0, 0, 1), glm::normalize(d));
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    }
    // Up stays up when looking level, and is kept on the up side otherwise.
    ExpectVec(Mathf::LookRotation({0, 0, -1}) * glm::vec3(0, 1, 0), {0, 1, 0});
    ExpectVec(Mathf::LookRotation({-1, 0, 0}) * glm::vec3(1, 0, 0), {0, 0, 1});
    EXPECT_GT((Mathf::LookRotation({1, 2, 3}) * glm::vec3(0, 1, 0)).y, 0.0f);
    ExpectVec(Mathf::LookRotation({1, 0, 0}, {0, 0, 1}) * glm::vec3(0, 1, 0), {0, 0, 1});
    ExpectSameRotation(Mathf::LookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0));
    ExpectSameRotation(Mathf::LookRotation({1, 0, 0}), Mathf::Euler(0, 90, 0));
}

TEST(MathfTest, ScalarHelpers) {
    // The raw difference 340 wraps to the shorter way, -20. A half turn gives +180 from either
    // side: the range is (-180, 180].
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, -180), 180);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(720, 45), 45);
    // The short way from 350 to 10 is +20, so a step of 5 gives 355; a step of 50 covers it and
    // returns the target as given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    // Wraps into [0, length): -1 becomes 2 where fmod would give -1, and 7.5, three whole lengths
    // of 2.5, becomes 0.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 2.5f), 0);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1, 3), 1);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 9), 1);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 5), 0);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    ExpectVec(Mathf::MoveTowards(glm::vec3(0), glm::vec3(10, 0, 0), 4), {4, 0, 0});
    ExpectVec(Mathf::MoveTowards(glm::vec3(0), glm::vec3(1, 0, 0), 4), {1, 0, 0});
}

TEST(MathfTest, Rounding) {
    const struct {
        double value, halfEven, halfAway;
    } cases[] = {{2.5, 2, 3}, {3.5, 4, 4}, {-2.5, -2, -3}, {2.4, 2, 2}, {-0.5, 0, -1}, {2.6, 3, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundHalfToEven(c.value), c.halfEven) << c.value;
        EXPECT_EQ(Mathf::RoundHalfAwayFromZero(c.value), c.halfAway) << c.value;
    }
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(-3.5f), -4);
    // Out of range saturates, NaN reads as 0.
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Casting a float outside int's range, or a NaN, is undefined in C++, so all three have to
    // deal with these before they convert.
    for (auto f : {&Mathf::RoundToInt, &Mathf::FloorToInt, &Mathf::CeilToInt}) {
        EXPECT_EQ(f(3e9f), std::numeric_limits<int>::max());
        EXPECT_EQ(f(-kInf), std::numeric_limits<int>::min());
        EXPECT_EQ(f(std::numeric_limits<float>::quiet_NaN()), 0);
    }
    // 0.125 and 0.375 are exact in binary and so real ties at two digits: 12.5 goes to 12 or 13,
    // 37.5 to 38.
    EXPECT_EQ(Mathf::RoundHalfToEven(0.125, 2), 0.12);
    EXPECT_EQ(Mathf::RoundHalfAwayFromZero(0.125, 2), 0.13);
    EXPECT_EQ(Mathf::RoundHalfToEven(0.375, 2), 0.38);
    // 2.675 * 100 rounds to exactly 267.5 in double, so scaling and then rounding would give 2.68;
    // the stored value is below the tie and must round down.
    EXPECT_EQ(Mathf::RoundHalfAwayFromZero(2.675, 2), 2.67);  // 2.67499999...
    EXPECT_EQ(Mathf::RoundHalfToEven(1234.5, 0), 1234);
    EXPECT_EQ(Mathf::RoundHalfAwayFromZero(1250, -2), 1300);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    float value = 0;
    float velocity = 0;
    float previous = 0;
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 180; ++i) {
        // velocity is both input and output, so the same variable has to go into each step. 180
        // steps are 3 s, ten smoothing times.
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, dt);
        ASSERT_GE(value, previous);
        ASSERT_LE(value, 10.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10, 1e-2f);
    EXPECT_NEAR(Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 0), value, 0);

    // maxSpeed caps the approach.
    value = 0;
    velocity = 0;
    for (int i = 0; i < 60; ++i) {
        const float next = Mathf::SmoothDamp(value, 100, velocity, 0.1f, 5, dt);
        // 5 units per second over 1/60 s is at most 0.0833 a frame, plus 1% for rounding.
        ASSERT_LE(next - value, 5 * dt * 1.01f);
        value = next;
    }

    glm::vec3 position(0);
    glm::vec3 velocity3(0);
    const glm::vec3 target(3, -4, 12);
    for (int i = 0; i < 240; ++i) {
        position = Mathf::SmoothDamp(position, target, velocity3, 0.5f, Mathf::Infinity, dt);
        // The path starts at the origin and the target is 13 away, so a length above 13 means an
        // overshoot.
        ASSERT_LE(glm::length(position), glm::length(target) + 1e-4f);
    }
    ExpectVec(position, target, 2e-2f);
}

TEST(MathfTest, AnglesAndRotateTowards) {
    EXPECT_FLOAT_EQ(Mathf::Angle(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)), 90);
    EXPECT_FLOAT_EQ(Mathf::Angle(glm::vec3(1, 0, 0), glm::vec3(0)), 0);
    EXPECT_FLOAT_EQ(Mathf::SignedAngle({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90);
    EXPECT_FLOAT_EQ(Mathf::SignedAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90);

    const glm::quat from(1, 0, 0, 0);
    const glm::quat to = Mathf::Euler(0, 90, 0);
    EXPECT_NEAR(Mathf::Angle(from, to), 90, 1e-3f);
    // -to is the same rotation; without taking the shorter arc this would read 270.
    EXPECT_NEAR(Mathf::Angle(from, -to), 90, 1e-3f);
    const glm::quat step = Mathf::RotateTowards(from, to, 30);
    EXPECT_NEAR(Mathf::Angle(from, step), 30, 1e-3f);
    ExpectSameRotation(Mathf::RotateTowards(from, to, 120), to);
    ExpectSameRotation(Mathf::Slerp(from, to, 0.5f), Mathf::Euler(0, 45, 0));
    ExpectSameRotation(Mathf::Slerp(from, to, 2), to);
}

TEST(BoundsTest, QueriesAndGrowth) {
    engine::Bounds box({0, 0, 0}, {2, 4, 6});
    ExpectVec(box.min(), {-1, -2, -3});
    ExpectVec(box.max(), {1, 2, 3});
    EXPECT_TRUE(box.Contains({1, 2, 3}));  // faces included
    EXPECT_FALSE(box.Contains({1.01f, 0, 0}));
    ExpectVec(box.ClosestPoint({5, 0, -10}), {1, 0, -3});
    ExpectVec(box.ClosestPoint({0.5f, 0.5f, 0.5f}), {0.5f, 0.5f, 0.5f});
    EXPECT_FLOAT_EQ(box.SqrDistance({4, 6, 0}), 9 + 16);
    EXPECT_FLOAT_EQ(box.SqrDistance({0, 0, 0}), 0);

    EXPECT_TRUE(box.Intersects(engine::Bounds::FromMinMax({1, 2, 3}, {5, 5, 5})));  // touching
    EXPECT_FALSE(box.Intersects(engine::Bounds::FromMinMax({1.5f, 0, 0}, {5, 5, 5})));

    box.Encapsulate(glm::vec3(5, 0, 0));
    ExpectVec(box.min(), {-1, -2, -3});
    ExpectVec(box.max(), {5, 2, 3});
    box.Encapsulate(engine::Bounds({0, -10, 0}, {0, 0, 0}));
    ExpectVec(box.min(), {-1, -10, -3});
    // The box is 6 x 12 x 6 by now; Expand adds 2 to each full size, 1 per side.
    box.Expand(2);
    ExpectVec(box.size(), {8, 14, 8});
}

TEST(AnimationCurveTest, EvaluatesKeysSegmentsAndEnds) {
    EXPECT_EQ(engine::AnimationCurve().Evaluate(3), 0);
    EXPECT_EQ(engine::AnimationCurve({engine::Keyframe(1, 7)}).Evaluate(-5), 7);

    const auto linear = engine::AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(linear.Evaluate(1), 10);
    EXPECT_FLOAT_EQ(linear.Evaluate(2), 15);
    EXPECT_FLOAT_EQ(linear.Evaluate(2.5f), 17.5f);
    EXPECT_FLOAT_EQ(linear.Evaluate(0), 10);  // clamped before
    EXPECT_FLOAT_EQ(linear.Evaluate(9), 20);  // and after
    // NaN fails every ordered comparison, so a plain range check would let it through; it reads as
    // the first key.
    EXPECT_FLOAT_EQ(linear.Evaluate(std::nanf("")), 10);

    const auto ease = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // smoothstep
    EXPECT_LT(ease.Evaluate(0.01f), 0.001f);          // flat start

    // Keys given out of order are sorted; slopes are per unit of time.
    engine::AnimationCurve curve({engine::Keyframe(2, 0, 0, 0), engine::Keyframe(0, 0, 0, 1)});
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 2 * 0.125f);  // h10(0.5) * dt * slope
    // AddKey returns the sorted index of the new key, or -1 when a key already has that time; the
    // old value 5 then stays.
    EXPECT_EQ(curve.AddKey(1, 5), 1);
    EXPECT_EQ(curve.AddKey(1, 6), -1);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 5);
    curve.RemoveKey(1);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_THROW(curve.RemoveKey(5), std::out_of_range);

    // An infinite tangent makes a step.
    const float inf = std::numeric_limits<float>::infinity();
    // Feeding an infinite slope to the Hermite formula would give infinity or NaN, so the segment
    // holds its left value until the next key's time.
    engine::AnimationCurve step({engine::Keyframe(0, 1, 0, inf), engine::Keyframe(1, 2, inf, 0)});
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 2);
}

TEST(GradientTest, BlendAndFixed) {
    EXPECT_EQ(engine::Gradient().Evaluate(0.3f), engine::Color(1, 1, 1, 1));

    engine::Gradient gradient({{{1, 0, 0}, 0.0f}, {{0, 0, 1}, 1.0f}, {{0, 1, 0}, 0.5f}}, {{1.0f, 0.2f}, {0.0f, 0.6f}});
    const engine::Color quarter = gradient.Evaluate(0.25f);
    EXPECT_NEAR(quarter.r, 0.5f, 1e-6f);
    EXPECT_NEAR(quarter.g, 0.5f, 1e-6f);
    EXPECT_NEAR(quarter.b, 0.0f, 1e-6f);
    // Alpha falls from 1 at 0.2 to 0 at 0.6: 1 - 0.05 / 0.4 = 0.875.
    EXPECT_NEAR(quarter.a, 0.875f, 1e-6f);
    EXPECT_EQ(gradient.Evaluate(0.0f), engine::Color(1, 0, 0, 1));  // alpha held before its first key
    EXPECT_EQ(gradient.Evaluate(2.0f), engine::Color(0, 0, 1, 0));

    gradient.SetMode(engine::GradientMode::Fixed);
    // Each list takes its first key at or after the time: at 0.25 that is green at 0.5 and alpha 0
    // at 0.6. At 0.75 alpha is past its last key and keeps it.
    EXPECT_EQ(gradient.Evaluate(0.25f), engine::Color(0, 1, 0, 0));  // the next keys' values
    EXPECT_EQ(gradient.Evaluate(0.1f), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(gradient.Evaluate(0.5f), engine::Color(0, 1, 0, 0));
    EXPECT_EQ(gradient.Evaluate(0.75f), engine::Color(0, 0, 1, 0));
}

}  // namespace
