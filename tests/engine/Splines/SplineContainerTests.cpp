/*
 * Tests a spline container built from Bezier knots, evaluated with a parameter t that runs evenly
 * along the arc length. Make() builds a fresh container per call, and the expected values come
 * from shapes with known answers: a straight line, a quarter circle, a square. Further tests cover
 * splines with too few knots, the up vector, the move from local to world space, edits after a
 * first evaluation, and copying with Instantiate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <glm/gtc/epsilon.hpp>

#include "engine/Instantiate.h"
#include "engine/MathUtil.h"
#include "engine/Splines/SplineContainer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float eps) {
    // Compares per component, and glm's epsilonEqual is a strict less-than, so a difference of
    // exactly eps fails.
    if (glm::all(glm::epsilonEqual(a, b, eps))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

// Tangents are offsets from the knot's own position, not points. Left out, they are zero and the
// control point falls on the knot itself.
BezierKnot Knot(glm::vec3 position, glm::vec3 tangentIn = {}, glm::vec3 tangentOut = {}) {
    BezierKnot k;
    k.position = position;
    k.tangentIn = tangentIn;
    k.tangentOut = tangentOut;
    return k;
}

// The usual one-curve quarter circle: tangents of length k·R along the circle's tangents.
constexpr float kQuarter = 0.5522847498f;
}  // namespace

class SplineTest : public EngineTest {
protected:
    SplineContainer& Make(std::vector<BezierKnot> knots, bool closed = false) {
        auto& spline = Create("Spline").AddComponent<SplineContainer>();
        spline.SetKnots(std::move(knots));
        spline.SetClosed(closed);
        return spline;
    }
};

TEST_F(SplineTest, StraightLineIsEvenlyParameterisedByArcLength) {
    const glm::vec3 a{1, 2, 3};
    const glm::vec3 b{7, 2, -5};  // 10 units away
    // No tangents: the curve eases in and out along the line, so its own parameter is uneven;
    // the arc-length table must still put t = 0.25 a quarter of the way.
    auto& eased = Make({Knot(a), Knot(b)});
    // Tangents a third of the way: the curve's own parameter is already even.
    auto& even = Make({Knot(a, {}, (b - a) / 3.0f), Knot(b, (a - b) / 3.0f)});
    for (SplineContainer* spline : {&eased, &even}) {
        EXPECT_NEAR(spline->CalculateLength(), 10.0f, 1e-4f);
        for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f})
            EXPECT_TRUE(Near(spline->EvaluatePosition(t), a + t * (b - a), 1e-2f)) << "t = " << t;
        // Normalized because the two curves differ in tangent length; the common direction is (6,
        // 0, -8) / 10 = (0.6, 0, -0.8).
        EXPECT_TRUE(Near(glm::normalize(spline->EvaluateTangent(0.4f)), (b - a) / 10.0f, 1e-4f));
    }
    // A cubic curve starts with three times its first control offset: 3 · (b - a) / 3 = b - a, and
    // with even spacing it keeps that value, length 10, all along.
    EXPECT_TRUE(Near(even.EvaluateTangent(0.3f), b - a, 1e-3f));
}

TEST_F(SplineTest, QuarterCircleByOneCurveIsWithinATenthOfAPercent) {
    const float r = 10;
    auto& spline = Make({Knot({r, 0, 0}, {}, {0, 0, kQuarter * r}), Knot({0, 0, r}, {kQuarter * r, 0, 0})});
    const float exact = std::numbers::pi_v<float> * r / 2;
    EXPECT_NEAR(spline.CalculateLength(), exact, exact * 1e-3f);
    for (float t : {0.0f, 0.2f, 0.5f, 0.75f, 1.0f}) {
        SCOPED_TRACE(t);
        const float angle = t * std::numbers::pi_v<float> / 2;
        // Since t runs by arc length, t = 0.5 must land at 45 degrees, so this checks the place
        // along the circle as well as the distance from its center.
        const glm::vec3 onCircle{r * std::cos(angle), 0, r * std::sin(angle)};
        const glm::vec3 p = spline.EvaluatePosition(t);
        EXPECT_LT(glm::length(p - onCircle), r * 1e-3f);
        // Tangent along the circle: perpendicular to the radius, turning counter-clockwise.
        const glm::vec3 direction = glm::normalize(spline.EvaluateTangent(t));
        EXPECT_TRUE(Near(direction, glm::vec3(-std::sin(angle), 0, std::cos(angle)), 2e-3f));
        EXPECT_TRUE(Near(spline.EvaluateUpVector(t), {0, 1, 0}, 1e-5f));
    }
}

TEST_F(SplineTest, OpenSplinesClampAndClosedOnesWrap) {
    // A square of side 4, straight edges.
    std::vector<BezierKnot> square;
    const glm::vec3 corners[] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 next = corners[(i + 1) % 4] - corners[i];
        // Adding 3 modulo 4 steps back one corner without a negative index: for i = 0 it picks
        // corner 3, giving (0, 0, 4).
        const glm::vec3 prev = corners[(i + 3) % 4] - corners[i];
        square.push_back(Knot(corners[i], prev / 3.0f, next / 3.0f));
    }
    // The same four knots give four edges when closed and three when open, so t covers 16 units on
    // the loop but 12 on the open one.
    auto& loop = Make(square, true);
    auto& open = Make(square, false);
    EXPECT_EQ(loop.CurveCount(), 4u);
    EXPECT_EQ(open.CurveCount(), 3u);
    EXPECT_NEAR(loop.CalculateLength(), 16.0f, 1e-4f);
    EXPECT_NEAR(open.CalculateLength(), 12.0f, 1e-4f);

    // 0.875 · 16 = 14 units: 12 use up the first three edges, and 2 more lead from (0, 0, 4) to
    // (0, 0, 2).
    EXPECT_TRUE(Near(loop.EvaluatePosition(0.875f), {0, 0, 2}, 1e-3f));  // halfway back along the closing edge
    EXPECT_TRUE(Near(loop.EvaluatePosition(1.25f), loop.EvaluatePosition(0.25f), 1e-4f));
    EXPECT_TRUE(Near(loop.EvaluatePosition(-0.25f), loop.EvaluatePosition(0.75f), 1e-4f));
    EXPECT_TRUE(Near(loop.EvaluatePosition(1.0f), {0, 0, 0}, 1e-4f));

    EXPECT_TRUE(Near(open.EvaluatePosition(1.5f), {0, 0, 4}, 1e-4f));
    EXPECT_TRUE(Near(open.EvaluatePosition(-2.0f), {0, 0, 0}, 1e-4f));
    EXPECT_TRUE(Near(open.EvaluatePosition(0.5f), {4, 0, 2}, 1e-3f));
}

TEST_F(SplineTest, FewerThanTwoKnotsIsTheKnotOrTheOriginWithNoLength) {
    auto& empty = Make({});
    empty.transform().SetPosition({3, 0, 1});
    // With no knots the answer is the container's origin in world space, here its own position.
    EXPECT_TRUE(Near(empty.EvaluatePosition(0.5f), {3, 0, 1}, 1e-6f));
    EXPECT_TRUE(Near(empty.EvaluateTangent(0.5f), {0, 0, 0}, 1e-6f));
    EXPECT_EQ(empty.CalculateLength(), 0.0f);

    // One knot has no second end, so closing it adds no curve and its tangents play no part.
    for (bool closed : {false, true}) {
        auto& single = Make({Knot({1, 2, 3}, {1, 0, 0}, {0, 0, 5})}, closed);
        EXPECT_EQ(single.CurveCount(), 0u);
        EXPECT_TRUE(Near(single.EvaluatePosition(0.7f), {1, 2, 3}, 1e-6f));
        EXPECT_TRUE(Near(single.EvaluateUpVector(0.7f), {0, 1, 0}, 1e-6f));
        EXPECT_EQ(single.CalculateLength(), 0.0f);
    }
    // All knots in one place: a point, not a division by zero.
    auto& point = Make({Knot({1, 1, 1}), Knot({1, 1, 1})});
    EXPECT_EQ(point.CalculateLength(), 0.0f);
    EXPECT_TRUE(Near(point.EvaluatePosition(0.3f), {1, 1, 1}, 1e-6f));
}

TEST_F(SplineTest, UpVectorBlendsTheKnotsRollAndStaysAcrossTheTangent) {
    BezierKnot a = Knot({0, 0, 0}, {}, {0, 0, 2});
    BezierKnot b = Knot({0, 0, 6}, {0, 0, -2});
    b.rotation = Mathf::Euler({0, 0, 90});  // rolled a quarter turn about the line
    auto& spline = Make({a, b});
    const glm::vec3 rolled = b.rotation * glm::vec3(0, 1, 0);
    EXPECT_TRUE(Near(spline.EvaluateUpVector(0), {0, 1, 0}, 1e-5f));
    EXPECT_TRUE(Near(spline.EvaluateUpVector(1), rolled, 1e-5f));
    const glm::vec3 middle = spline.EvaluateUpVector(0.5f);
    EXPECT_NEAR(glm::length(middle), 1.0f, 1e-5f);
    // The knots' up vectors are at right angles, so halfway between them the blend is their
    // normalized sum, 45 degrees from each.
    EXPECT_TRUE(Near(middle, glm::normalize(glm::vec3(0, 1, 0) + rolled), 1e-4f));
    EXPECT_NEAR(glm::dot(middle, glm::normalize(spline.EvaluateTangent(0.5f))), 0.0f, 1e-5f);
}

TEST_F(SplineTest, EvaluatesInWorldSpaceAndFollowsKnotEdits) {
    auto& spline = Make({Knot({0, 0, 0}), Knot({0, 0, 5})});
    spline.transform().SetPosition({10, 0, 0});
    spline.transform().SetRotation(Mathf::Euler({0, 90, 0}));  // local +Z is world +X
    spline.transform().SetLocalScale({2, 2, 2});
    // Scale, then rotation, then position: the end knot (0, 0, 5) becomes (0, 0, 10), turns to
    // (10, 0, 0) and moves to (20, 0, 0). Lengths are in world units too, 5 · 2 = 10.
    EXPECT_TRUE(Near(spline.EvaluatePosition(1), {20, 0, 0}, 1e-3f));
    EXPECT_NEAR(spline.CalculateLength(), 10.0f, 1e-3f);
    glm::vec3 p, tangent, up;
    spline.Evaluate(0.5f, p, tangent, up);
    EXPECT_TRUE(Near(p, {15, 0, 0}, 1e-2f));
    EXPECT_TRUE(Near(glm::normalize(tangent), {1, 0, 0}, 1e-4f));
    EXPECT_TRUE(Near(up, {0, 1, 0}, 1e-5f));
    // Without the up vector: the same position and tangent, to the bit.
    glm::vec3 p2, tangent2;
    spline.Evaluate(0.5f, p2, tangent2);
    EXPECT_EQ(p2, p);
    EXPECT_EQ(tangent2, tangent);

    // The spline was already evaluated, so anything kept from the old knots has to be renewed
    // here: 10 · 2 + 10 = 30.
    spline.SetKnot(1, Knot({0, 0, 10}));
    EXPECT_TRUE(Near(spline.EvaluatePosition(1), {30, 0, 0}, 1e-3f));
    spline.Evaluate(1.0f, p2, tangent2);
    EXPECT_TRUE(Near(p2, {30, 0, 0}, 1e-3f)) << "the control points follow the edit";
    // Adds an edge of 5 local units, 10 in the world, to the 20 there are already.
    spline.AddKnot(Knot({0, 5, 10}));
    EXPECT_NEAR(spline.CalculateLength(), 30.0f, 1e-3f);
    EXPECT_THROW(spline.SetKnot(7, Knot({})), std::out_of_range);
}

TEST_F(SplineTest, CopiesCarryTheKnots) {
    auto& spline = Make({Knot({0, 0, 0}, {}, {0, 0, 1}), Knot({3, 0, 3}, {-1, 0, 0})}, true);
    GameObject& copy = Instantiate(spline.gameObject());
    auto* copied = copy.GetComponent<SplineContainer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->closed());
    EXPECT_NEAR(copied->CalculateLength(), spline.CalculateLength(), 1e-5f);
    EXPECT_TRUE(Near(copied->EvaluatePosition(0.3f), spline.EvaluatePosition(0.3f), 1e-5f));
}
