/*
 * Simulates a finger on the screen and checks where the dragged camera ends up. Each finger call
 * queues a pointer state and runs one frame, after which the tests read the camera's local
 * position or project a screen point back onto the map plane. The main rule is that the map point
 * first grabbed stays under the finger. The other tests cover the limits on the camera's position
 * and the ways to suspend dragging.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "Modules/Scrolling/CameraDrag.h"
#include "engine/Input.h"
#include "engine/Ray.h"
#include "engine/Rendering/Camera.h"
#include "support/EngineFixture.h"

using Modules::Scrolling::CameraDrag;

namespace {

// A map rig: the camera 10 m in front of its parent's x-y plane, looking at it (+z).
class CameraDragTest : public EngineTest {
protected:
    // The drag object stays inactive until its camera and bounds are assigned, so the component
    // becomes active with its setup complete. The default bounds are wide enough not to disturb
    // the tests that are not about clamping.
    CameraDrag& MakeDrag(bool orthographic, glm::vec2 min = {-100, -100}, glm::vec2 max = {100, 100}) {
        auto& rig = Create("MapRig");
        rig.transform().SetPosition({3.0f, 1.0f, 2.0f});
        auto& cam = Create("MapCamera");
        cam.transform().SetParent(&rig.transform());
        cam.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera = &cam.AddComponent<engine::Camera>();
        camera->orthographic = orthographic;
        auto& go = Create("Drag");
        go.SetActive(false);
        auto& drag = go.AddComponent<CameraDrag>();
        drag._camera = camera;
        drag._minBounds = min;
        drag._maxBounds = max;
        go.SetActive(true);
        return drag;
    }
    // The point of the map (z = 2, the rig's plane) under a screen point.
    glm::vec3 MapPointUnder(glm::vec2 screen) const {
        // Solves origin.z + t * direction.z = 2 for t. With an origin at z = -8 and a direction z
        // of 1, t is 10. It needs a ray that is not parallel to the plane, which holds for this
        // rig as it faces the plane.
        const engine::Ray ray = camera->ScreenPointToRay(glm::vec3(screen, 0.0f));
        const float t = (2.0f - ray.origin.z) / ray.direction.z;
        return ray.origin + t * ray.direction;
    }
    void Finger(bool down, glm::vec2 at) {
        // The pointer state is queued before the frame runs, so the drag has handled it by the
        // time this returns.
        engine().input().QueuePointer(down, at);
        Step();
    }
    glm::vec3 Local() const { return camera->transform().localPosition(); }

    // Null until MakeDrag runs and replaced by each further call, so the helpers that read it need
    // a rig first.
    engine::Camera* camera = nullptr;
};

TEST_F(CameraDragTest, GrabbedPointStaysUnderTheFingerWithBothProjections) {
    for (const bool orthographic : {false, true}) {
        CameraDrag& drag = MakeDrag(orthographic);
        const glm::vec2 start{540, 960};
        Finger(true, start);
        // Measured after the press and before any movement; this is the reference that each later
        // position is compared with.
        const glm::vec3 grabbed = MapPointUnder(start);
        EXPECT_TRUE(drag.IsDragging());
        for (int i = 1; i <= 10; ++i) {
            const glm::vec2 at = start + glm::vec2(30.0f * i, -45.0f * i);
            Finger(true, at);
            EXPECT_LT(glm::distance(MapPointUnder(at), grabbed), 0.01f) << "orthographic " << orthographic << " step " << i;
            EXPECT_FLOAT_EQ(Local().z, -10.0f) << "moves along the map's plane only";
        }
        const glm::vec3 moved = Local();
        EXPECT_NE(moved.x, 0.0f);

        // The release is reported back at the starting point, not at the last finger position. A
        // drag that treated the release as one more move would pull the camera back, and the
        // comparison with `moved` would fail.
        Finger(false, start);  // lifting stops at once: no inertia
        EXPECT_FALSE(drag.IsDragging());
        Step(5);
        EXPECT_EQ(Local(), moved);
        // Removed before the next round, so the first drag cannot react to the fingers meant for
        // the second rig.
        engine().DestroyImmediate(&drag.gameObject());
    }
}

TEST_F(CameraDragTest, PositionStaysInsideItsRectangleAndEqualBoundsPinAnAxis) {
    CameraDrag& drag = MakeDrag(false, {-1.0f, 2.0f}, {1.0f, 2.0f});
    drag.SetLocalPosition({5.0f, 5.0f, -10.0f});
    EXPECT_EQ(Local(), glm::vec3(5.0f, 5.0f, -10.0f)) << "placed without clamping";
    Step(3);
    EXPECT_EQ(Local(), glm::vec3(5.0f, 5.0f, -10.0f)) << "no finger: never clamped";

    Finger(true, {540, 960});
    // A press alone is enough to clamp, without any movement: x goes from 5 to its maximum of 1,
    // and y to 2, the only value its equal bounds allow.
    EXPECT_EQ(Local(), glm::vec3(1.0f, 2.0f, -10.0f));
    for (const glm::vec2& at : {glm::vec2(0, 0), glm::vec2(1080, 1920), glm::vec2(-2000, 400)}) {
        Finger(true, at);
        EXPECT_GE(Local().x, -1.0f);
        EXPECT_LE(Local().x, 1.0f);
        EXPECT_EQ(Local().y, 2.0f);
    }
    drag.SetDefaultLocalPosition();
    // The y of 0 lies outside the bounds, so this placement is not clamped either. It is read
    // before another frame runs, as the finger is still down.
    EXPECT_EQ(Local(), glm::vec3(0.0f, 0.0f, -10.0f));
}

TEST_F(CameraDragTest, BlockTokensHoldTheCameraUntilTheLastIsReleased) {
    CameraDrag& drag = MakeDrag(false);
    // Only the addresses of these two variables matter, as tokens that tell the holders apart.
    int map = 0, tutorial = 0;
    drag.AddBlock(&map);
    drag.AddBlock(&tutorial);
    drag.AddBlock(&map);

    Finger(true, {540, 960});
    Finger(true, {700, 960});
    EXPECT_EQ(Local(), glm::vec3(0.0f, 0.0f, -10.0f));
    EXPECT_FALSE(drag.IsDragging());

    drag.RemoveBlock(&map);
    drag.RemoveBlock(&map);  // released twice: ignored
    Finger(true, {800, 960});
    EXPECT_EQ(Local(), glm::vec3(0.0f, 0.0f, -10.0f)) << "the tutorial still holds it";

    drag.RemoveBlock(&tutorial);
    Finger(true, {800, 960});
    const glm::vec3 grabbed = MapPointUnder({800, 960});
    Finger(true, {600, 900});
    EXPECT_LT(glm::distance(MapPointUnder({600, 900}), grabbed), 0.01f);

    // A finger held through a block continues the same drag afterwards.
    drag.AddBlock(&map);
    Finger(true, {200, 900});
    drag.ClearBlocks();
    // The drag follows the grabbed point rather than the finger's movement per frame. The finger
    // went from 600 to 200 during the block and now stands at 400, so the camera must match a net
    // move of -200, not the +200 since the last frame.
    Finger(true, {400, 900});
    EXPECT_LT(glm::distance(MapPointUnder({400, 900}), grabbed), 0.01f);

    drag.IsEnabled = false;
    const glm::vec3 held = Local();
    Finger(true, {900, 300});
    EXPECT_EQ(Local(), held);
}

}  // namespace
