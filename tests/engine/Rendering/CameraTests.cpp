/*
 * Checks the camera's conversions between world, viewport and screen space, the rays it casts from
 * screen points, and the choice of the main camera. Some tests compare with positions worked out
 * by hand, while others convert there and back from a turned and moved camera, in both perspective
 * and orthographic mode. Conversions depend on the current Screen size, which the tests also
 * change. Depth travels in z as the distance in front of the camera, and converting back needs it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/epsilon.hpp>

#include "engine/MathUtil.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Screen.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    // All three components must be within eps; otherwise the failure message shows both points.
    if (glm::all(glm::epsilonEqual(a, b, eps))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

// Removes from the offset its part along the ray and measures what is left. For direction (0, 0,
// 1), an offset of (3, 4, 10) leaves (3, 4, 0), a distance of 5. The direction must have unit
// length, and points behind the origin count as well, so callers check the side separately.
float DistanceToRay(const Ray& ray, const glm::vec3& p) {
    const glm::vec3 d = p - ray.origin;
    return glm::length(d - ray.direction * glm::dot(d, ray.direction));
}

// Points in front of a camera placed at (2, 5, -10), turned 20 degrees down and 30 to the side.
const glm::vec3 kPoints[] = {{2, 5, 0}, {-3, 0, 4}, {10, 8, 20}, {0, -2, 1}, {7, 1, -3}};
}  // namespace

class CameraTest : public EngineTest {
protected:
    // The object is both moved and turned, so an error in either part of the view transform shows
    // up. Both field of view and orthographic size are set; the mode decides which one matters.
    Camera& MakeCamera(bool orthographic) {
        auto& go = Create("Camera");
        go.transform().SetPosition({2, 5, -10});
        go.transform().SetRotation(Mathf::Euler({20, 30, 0}));
        auto& camera = go.AddComponent<Camera>();
        camera.orthographic = orthographic;
        camera.fieldOfView = 50;
        camera.orthographicSize = 6;
        return camera;
    }
};

TEST_F(CameraTest, HeadlessScreenIsAPortraitPhoneAndFullySafe) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
    Screen::SetResolution(540, 960);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 540, 960));
    Screen::SetSafeArea(Rect(0, 40, 540, 880));
    // The area starts at y = 40 and is 880 high, so its top is at 920.
    EXPECT_EQ(Screen::safeArea().yMax(), 920);
    EXPECT_THROW(Screen::SetResolution(0, 10), std::invalid_argument);
}

TEST_F(CameraTest, ProjectsKnownPointsToTheScreenEdges) {
    auto& go = Create("Camera");
    auto& camera = go.AddComponent<Camera>();
    camera.fieldOfView = 90;  // tan(45) = 1: the top edge is as high as the point is deep
    const float aspect = 1080.0f / 1920.0f;
    // A point on the view axis lands in the middle of the 1080 x 1920 screen, and its depth of 5
    // comes back as z.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({0, 0, 5}), {540, 960, 5}));
    // At depth 5 the view reaches 5 up and 5 * 0.5625 = 2.8125 to the side, so this point is the
    // top right corner.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({5 * aspect, 5, 5}), {1080, 1920, 5}));
    // The opposite corner, at depth 4, must land on (0, 0) of the viewport.
    EXPECT_TRUE(Near(camera.WorldToViewportPoint({-4 * aspect, -4, 4}), {0, 0, 4}, 1e-5f));
    // A point behind the camera is mirrored through the centre.
    EXPECT_TRUE(Near(camera.WorldToViewportPoint({2 * aspect, 2, -2}), {0, 0, -2}, 1e-5f));
    // In the camera's own plane the result stays finite.
    EXPECT_TRUE(std::isfinite(camera.WorldToViewportPoint({0, 0, 0}).x));

    camera.orthographic = true;
    camera.orthographicSize = 5;  // half-height in world units, at every depth
    // The same x and y as in the perspective case, but at depth 100: distance no longer changes
    // the position.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({5 * aspect, 5, 100}), {1080, 1920, 100}));
    EXPECT_TRUE(Near(camera.WorldToViewportPoint({0, -5, 1}), {0.5f, 0, 1}, 1e-5f));
}

TEST_F(CameraTest, WorldToScreenAndBackRoundTrips) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        const Camera& camera = MakeCamera(orthographic);
        for (const glm::vec3& p : kPoints) {
            const glm::vec3 screen = camera.WorldToScreenPoint(p);
            // Confirms that the sample point really is in front of the camera.
            EXPECT_GT(screen.z, 0.0f);
            // The z from WorldToScreenPoint must be passed back unchanged, because it selects the
            // point along the line of sight.
            EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), p));
            const glm::vec3 viewport = camera.WorldToViewportPoint(p);
            EXPECT_TRUE(Near(camera.ViewportToWorldPoint(viewport), p));
            // The tolerance is larger because these are pixels: a viewport error is multiplied by
            // up to 1920.
            EXPECT_TRUE(Near(camera.ViewportToScreenPoint(viewport), screen, 1e-2f));
        }
    }
}

TEST_F(CameraTest, RayFromAScreenPointPassesThroughTheWorldPointSeenThere) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        const Camera& camera = MakeCamera(orthographic);
        const glm::vec3 forward = camera.transform().forward();
        for (const glm::vec3& p : kPoints) {
            const glm::vec3 screen = camera.WorldToScreenPoint(p);
            // The depth is replaced by 0, so the ray has to find the point from x and y alone.
            const Ray ray = camera.ScreenPointToRay({screen.x, screen.y, 0});
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            EXPECT_LT(DistanceToRay(ray, p), 1e-3f);
            EXPECT_GT(glm::dot(p - ray.origin, ray.direction), 0.0f);  // ahead, not behind
            // The ray starts on the near plane, at the same screen point.
            EXPECT_TRUE(Near(camera.WorldToScreenPoint(ray.origin), {screen.x, screen.y, camera.nearClipPlane}, 1e-2f));
            // Orthographic rays are parallel, so each one points along the camera's forward axis,
            // whichever pixel it starts from.
            if (orthographic) {
                EXPECT_TRUE(Near(ray.direction, forward, 1e-5f));
            }
        }
    }
}

TEST_F(CameraTest, PerspectiveRayWithANearPlaneAtZeroStillHasADirection) {
    Camera& camera = MakeCamera(false);
    // In perspective a near plane at distance 0 shrinks to the camera's position, so a direction
    // taken from the camera to a point on that plane would have zero length.
    camera.nearClipPlane = 0;
    // The middle of the 1080 x 1920 screen, where the ray must match the forward axis.
    const Ray ray = camera.ScreenPointToRay({540, 960, 0});
    EXPECT_TRUE(Near(ray.direction, camera.transform().forward(), 1e-5f));
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto& untagged = Create("Plain");
    untagged.AddComponent<Camera>();
    // An enabled camera without the tag is not used as a fallback.
    EXPECT_EQ(Camera::main(), nullptr);

    auto& first = Create("First");
    first.tag = "MainCamera";
    auto& a = first.AddComponent<Camera>();
    auto& second = Create("Second");
    second.tag = "MainCamera";
    auto& b = second.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &a);

    a.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &b);
    // Deactivating the object rules out its camera although the component itself is still enabled.
    // With the first camera disabled too, none is left.
    second.SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    a.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &a);
    engine().Destroy(&first);
    // The check comes after a frame, once the requested destruction has taken effect. The second
    // camera is still inactive, so nothing replaces the first.
    Step();
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ConversionsFollowTheScreenSize) {
    const Camera& camera = MakeCamera(false);
    // A point away from the view axis, since one in the middle would keep its x at any aspect
    // ratio.
    const glm::vec3 p = kPoints[2];
    const glm::vec3 before = camera.WorldToViewportPoint(p);
    Screen::SetResolution(1920, 1080);
    const glm::vec3 after = camera.WorldToViewportPoint(p);
    EXPECT_FLOAT_EQ(before.y, after.y);  // the vertical field of view holds
    // The aspect ratio goes from 0.5625 to about 1.78, so the view gets wider and the same point
    // moves horizontally within it.
    EXPECT_NE(before.x, after.x);
    // Both directions must use the new size; a stale aspect ratio in either one would break the
    // round trip.
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(p)), p));
}
