/*
 * Checks that pointers follow their targets, on screen and off it, and go back to their pools. The
 * fixture writes a tiny content folder, loads a scene with a camera rig and takes two templates,
 * one pointer in the world and one on a canvas. Spawn takes a pointer from the pool and enters it
 * in a shared registry under its target; Remove or the loss of the target sends it back. The tests
 * of exact positions raise the time scale to 12, so that one frame brings the pointer to its goal.
 */
#include <cmath>
#include <vector>

#include "Core/Pooling/PrefabPool.h"
#include "Modules/Pointers/CanvasPointer.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/Pointers/MeshPointer.h"
#include "Modules/Pointers/PointerDefinition.h"
#include "Modules/ViewpointSystem/PassMainCamera.h"
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "Modules/ViewpointSystem/Viewpoint.h"
#include "engine/Content.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace Modules::Pointers;

namespace {

class PointerTest : public EngineTest {
protected:
    PointerTest() {
        dir.Write("build.json", R"({"scenes": ["scenes/Level.json"]})");
        dir.Write("scenes/Level.json", R"({"objects": [
            {"name": "Camera", "components": [{"type": "Camera"}, {"type": "ServiceViewpointHandler"}]}]})");
        // With the pulse at 0 the resting position is exact; the force of 16 sets how far one
        // frame brings the pointer.
        dir.Write("templates/Marker.json", R"({"name": "Marker", "components": [
            {"type": "MeshPointer", "fields": {"lerpForce": 16, "pulseAmplitude": 0}}]})");
        dir.Write("templates/Arrow.json", R"({"name": "Arrow", "components": [
            {"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 3}}, {"type": "PassMainCamera"},
            {"type": "CanvasPointer", "fields": {"pointerPosition": {"ref": "p"}, "pointerDirection": {"ref": "a"}}}],
          "children": [{"name": "Pointer", "id": "p", "components": [{"type": "RectTransform"}], "children": [
            {"name": "Arrow", "id": "a", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, -60]}}]}]}]})");
        engine().LoadContent(dir.path().string());
        (void)engine().scenes().LoadSceneAsync(0);
        // The scene loads asynchronously and is there after this frame; only then can the rig be
        // resolved.
        Step();
        definition.prefab.Reset(engine().content()->FindTemplate("Marker")->GetComponent<MeshPointer>());
        canvasDefinition.prefab.Reset(engine().content()->FindTemplate("Arrow")->GetComponent<CanvasPointer>());
        rig = Modules::ViewpointSystem::ServiceViewpointHandler::Container().Resolve(true).Get();
    }
    // The registry is static and would carry entries with dead targets into the next test.
    ~PointerTest() override { PointerDefinition::Pointers().clear(); }
    // Holds only pointers made from the mesh template, as pools go by prefab; the canvas pointers
    // do not show in its idle count.
    Core::Pooling::PrefabPool<APointer>& pool() { return Core::Pooling::PrefabPool<APointer>::Instance(*definition.prefab); }
    engine::Transform& Target(glm::vec3 at) {
        auto& go = Create("Target");
        go.transform().SetPosition(at);
        return go.transform();
    }

    TempDir dir;
    PointerDefinition definition;
    PointerDefinition canvasDefinition;
    Modules::ViewpointSystem::ServiceViewpointHandler* rig = nullptr;
};

TEST_F(PointerTest, RemoveTwiceAndSpawnTwice) {
    engine::Transform& target = Target({0, 0, 10});
    APointer& first = definition.Spawn(target);
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_TRUE(definition.Remove(&target));
    EXPECT_FALSE(definition.Remove(&target)) << "the entry went with the first removal";
    EXPECT_EQ(pool().IdleCount(), 1u);

    // Spawning again for the same target first gives back its old pointer, so one Remove is enough
    // to clear it.
    APointer& a = definition.Spawn(target);
    APointer& b = definition.Spawn(target);
    EXPECT_EQ(&a, &b) << "the old pointer went back to the pool and was taken again";
    EXPECT_TRUE(definition.Remove(&target));
    EXPECT_EQ(pool().IdleCount(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(PointerTest, PointerOfADestroyedTargetReturnsToItsPool) {
    engine::Transform& target = Target({0, 0, 10});
    APointer& pointer = definition.Spawn(target);
    // Nothing calls Remove here: the next frame has to notice that the target is gone and return
    // the pointer.
    engine().DestroyImmediate(&target.gameObject());
    Step();
    EXPECT_FALSE(pointer.gameObject().activeSelf());
    EXPECT_TRUE(PointerDefinition::Pointers().empty());
    EXPECT_EQ(pool().IdleCount(), 1u);
}

TEST_F(PointerTest, DestroyedPointerOnlyLeavesTheRegistry) {
    engine::Transform& target = Target({0, 0, 10});
    APointer& pointer = definition.Spawn(target);
    // The pointer leaves the registry as it is destroyed, without a frame. It must not count as
    // idle, or the pool would hand out a dead object.
    engine().DestroyImmediate(&pointer.gameObject());
    EXPECT_TRUE(PointerDefinition::Pointers().empty());
    EXPECT_FALSE(definition.Remove(&target));
    EXPECT_EQ(pool().IdleCount(), 0u);
}

TEST_F(PointerTest, BottomEdgeIsVisibleAndALongFrameJumpsToTheGoal) {
    // Viewport y = 0 is the very bottom of the screen. It still counts as visible, so the pointer
    // goes 3 units above the target and not to an off-screen place.
    const glm::vec3 edge = rig->Camera()->ViewportToWorldPoint({0.5f, 0.0f, 10.0f});
    engine::Transform& target = Target(edge);
    APointer& pointer = definition.Spawn(target);
    engine::Time::SetTimeScale(12.0f);  // a 0.2 s frame: 0.2 x 16 is clamped to 1
    Step();
    EXPECT_NEAR(glm::distance(pointer.transform().position(), edge + glm::vec3(0, 3, 0)), 0.0f, 1e-4f);
}

TEST_F(PointerTest, CanvasPointerStaysInsideTheMarginsOffScreen) {
    // 1080 x 1920 with 32 units of margin: x within +-508, y within +-928.
    struct Case {
        glm::vec3 at;
        glm::vec2 corner;  // the edge it lands on (0 where it is free)
    };
    // (400, 900, 1) is out on both axes and lands in a corner. (-30, 0, -20) is behind the camera,
    // where a plain division by depth gives -30 / -20 = +1.5, the right side; the pointer has to
    // show on the left, where the target is.
    const std::vector<Case> cases = {
        {{-500, 0, 10}, {-508, 0}}, {{500, 0, 10}, {508, 0}}, {{0, 900, 10}, {0, 928}},
        {{0, -900, 10}, {0, -928}}, {{400, 900, 1}, {508, 928}}, {{-30, 0, -20}, {-508, 0}},
    };
    engine::Time::SetTimeScale(12.0f);  // a 0.2 s frame: the fraction 0.2 x 16 is clamped to 1
    for (const Case& c : cases) {
        engine::Transform& target = Target(c.at);
        auto& pointer = static_cast<CanvasPointer&>(canvasDefinition.Spawn(target));
        Step();
        const glm::vec2 p = pointer.LocalPosition();
        EXPECT_LE(std::abs(p.x), 508.0f + 1e-3f) << c.at.x << ", " << c.at.y << ", " << c.at.z;
        EXPECT_LE(std::abs(p.y), 928.0f + 1e-3f) << c.at.x << ", " << c.at.y << ", " << c.at.z;
        // 0 marks an axis without a fixed edge; there only the margin check above applies.
        if (c.corner.x != 0.0f) {
            EXPECT_NEAR(p.x, c.corner.x, 1e-3f) << c.at.x << ", " << c.at.z;
        }
        if (c.corner.y != 0.0f) {
            EXPECT_NEAR(p.y, c.corner.y, 1e-3f) << c.at.y;
        }
        EXPECT_TRUE(canvasDefinition.Remove(&target));
    }
}

TEST_F(PointerTest, CanvasPointerOnScreenJumpsAboveItsTargetInALongFrame) {
    engine::Transform& target = Target({1, -1, 10});
    auto& pointer = static_cast<CanvasPointer&>(canvasDefinition.Spawn(target));
    engine::Time::SetTimeScale(12.0f);
    Step();
    glm::vec2 goal;
    // This has to succeed before `goal` is read, as nothing else fills it.
    ASSERT_TRUE(pointer.CanvasPoint(target.position() + glm::vec3(0, 2, 0), goal));
    EXPECT_NEAR(glm::distance(pointer.LocalPosition(), goal), 0.0f, 1e-3f);
    // Where the camera sees the aim point, one metre out on the canvas plane.
    const glm::vec3 seen = rig->Camera()->WorldToScreenPoint(target.position() + glm::vec3(0, 2, 0));
    // Screen pixels count from the bottom left corner and canvas units from the centre, so half of
    // 1080 x 1920 is taken off.
    EXPECT_NEAR(goal.x, seen.x - 540.0f, 3.0f);
    EXPECT_NEAR(goal.y, seen.y - 960.0f, 3.0f);
    // The arrow points down the screen, at the target.
    const engine::Transform& arrow = pointer.pointerDirection->transform();
    EXPECT_NEAR(arrow.up().y, -1.0f, 1e-4f);
}

TEST_F(PointerTest, PassMainCameraRendersTheCanvasThroughTheRig) {
    engine::Transform& target = Target({0, 0, 10});
    APointer& pointer = canvasDefinition.Spawn(target);
    engine::Canvas& canvas = *pointer.gameObject().GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas.renderMode, engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas.worldCamera.Get(), rig->Camera());
    EXPECT_FLOAT_EQ(canvas.planeDistance, 1.0f);
    EXPECT_EQ(canvas.sortingLayer, Modules::ViewpointSystem::PassMainCamera::kOverlaySortingLayer);
    EXPECT_EQ(canvas.sortingOrder, 3) << "the order is kept";

    auto& board = Create("Board");
    // Off until the canvas has its mode, which decides what PassMainCamera does: a world-space
    // canvas gets the camera but keeps its mode and layer.
    board.SetActive(false);
    board.AddComponent<engine::RectTransform>();
    auto& world = board.AddComponent<engine::Canvas>();
    world.renderMode = engine::RenderMode::WorldSpace;
    board.AddComponent<Modules::ViewpointSystem::PassMainCamera>();
    board.SetActive(true);
    EXPECT_EQ(world.renderMode, engine::RenderMode::WorldSpace);
    EXPECT_EQ(world.worldCamera.Get(), rig->Camera());
    EXPECT_EQ(world.sortingLayer, 0);
}

TEST_F(PointerTest, WithoutARigThePointerSkipsItsFramesWithOneWarning) {
    engine::Transform& target = Target({0, 0, 10});
    APointer& pointer = definition.Spawn(target);
    const glm::vec3 before = pointer.transform().position();
    // From here on `rig` points at a destroyed object and must not be used.
    engine().DestroyImmediate(&rig->gameObject());
    Step(3);
    EXPECT_EQ(pointer.transform().position(), before);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(PointerTest, OffScreenMeshPointerCirclesTheFocusOrSitsOverANearTarget) {
    // The player only supplies the height: 0.5 plus the offset of 1 gives the 1.5 in both results.
    auto& playerObject = Create("Player");
    playerObject.transform().SetPosition({0, 0.5f, 0});
    playerObject.AddComponent<Modules::Player::ModelPlayer>();
    auto& view = Create("View");
    view.transform().SetPosition({1, 0, 1});
    view.AddComponent<Modules::ViewpointSystem::Viewpoint>().Focus();
    struct Case {
        glm::vec3 target;
        glm::vec3 expected;  // at the player's height plus the offset of 1
    };
    // Radius 3 around the focus (no pulse in this template).
    const std::vector<Case> cases = {{{2, 0, 1.5f}, {2, 1.5f, 1.5f}}, {{10, 0, 1}, {4, 1.5f, 1}}};
    engine::Time::SetTimeScale(12.0f);  // 0.2 s frames: the follow lands on its goal
    // The first target is about 1.1 from the focus at (1, 0, 1), inside the radius, so the pointer
    // sits over it. The second is 9 away, and the pointer stops 3 out on the way there, at x = 1 +
    // 3 = 4.
    for (const Case& c : cases) {
        engine::Transform& target = Target(c.target);
        APointer& pointer = definition.Spawn(target);
        Step();
        // Called directly, so the off-screen path runs whatever the camera sees.
        pointer.TrackInvisible();
        EXPECT_NEAR(glm::distance(pointer.transform().position(), c.expected), 0.0f, 1e-4f) << c.target.x;
        EXPECT_TRUE(definition.Remove(&target));
    }
}

}  // namespace
