/*
 * Checks the camera rig: which viewpoint it follows, how it moves there, which zoom applies and
 * which points count as visible. Viewpoints enter and leave the rig's States through Focus and
 * Forget, and each step moves the rig toward the current one. Tests then read the rig's transform,
 * zoom or visibility answers. The one-shot binding drives the same stack from a view model's
 * command.
 */
#include <glm/gtc/quaternion.hpp>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Modules/ViewpointSystem/BindFocusViewpointOneShot.h"
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "Modules/ViewpointSystem/Viewpoint.h"
#include "Modules/ViewpointSystem/ZoomOverrideArea.h"
#include "engine/BoxCollider.h"
#include "engine/MathUtil.h"
#include "engine/Rendering/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

using namespace Modules::ViewpointSystem;

namespace {

class ViewpointTest : public EngineTest {
protected:
    ViewpointTest() {
        auto& go = Create("Camera");
        go.AddComponent<engine::Camera>();
        rig = &go.AddComponent<ServiceViewpointHandler>();
    }
    // The screen size is shared by all tests and ScreenFactor changes it, so it is put back here.
    ~ViewpointTest() override { engine::Screen::SetResolution(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight); }

    // Speed times frame time is the fraction of the way covered in a frame: at 1/60 s the default
    // 3 gives 0.05, while 60 gives 1 and lands at once.
    Viewpoint& Point(const std::string& name, glm::vec3 at, float speed = 3.0f) {
        auto& go = Create(name);
        go.transform().SetPosition(at);
        auto& v = go.AddComponent<Viewpoint>();
        v.speed = speed;
        return v;
    }
    ServiceViewpointHandler* rig = nullptr;
};

// Focusing a viewpoint that is already in the stack moves it to the top instead of adding it
// twice: a, b, a leaves a current and a count of 2. Forgetting one that is not there changes
// nothing.
TEST_F(ViewpointTest, FocusAndForgetKeepTheMostRecentOnTop) {
    Viewpoint& a = Point("a", {0, 0, 0});
    Viewpoint& b = Point("b", {5, 0, 0});
    struct Case {
        std::vector<std::pair<Viewpoint*, bool>> ops;  // true: focus
        Viewpoint* current;
        int count;
    };
    const std::vector<Case> cases = {
        {{{&a, true}, {&b, true}, {&b, false}}, &a, 1},
        {{{&a, true}, {&b, true}, {&a, true}}, &a, 2},
        {{{&a, true}, {&b, false}}, &a, 1},
        {{{&a, true}, {&a, false}}, nullptr, 0},
    };
    for (const Case& c : cases) {
        // The cases share two viewpoints and one rig, so each has to start from an empty stack.
        rig->States.clear();
        for (auto [v, focus] : c.ops) focus ? v->Focus() : v->Forget();
        EXPECT_EQ(rig->CurrentState(), c.current);
        EXPECT_EQ(static_cast<int>(rig->States.size()), c.count);
    }
    a.Focus();
    b.Focus();
    engine().DestroyImmediate(&b.gameObject());
    EXPECT_EQ(rig->CurrentState(), &a) << "a destroyed viewpoint forgets itself";
}

// A fraction above 1 must not carry the rig past its goal: 3 x 0.5 s is 1.5, and it still ends on
// the pose.
TEST_F(ViewpointTest, LongFrameLandsExactlyOnThePose) {
    Viewpoint& a = Point("a", {3, 0, 4});
    a.transform().SetRotation(engine::Mathf::Euler(30, 45, 0));
    a.Focus();
    engine::Time::SetTimeScale(30.0f);  // a 0.5 s frame: fraction 1.5
    Step();
    // The rig comes to rest behind the viewpoint, Distance() back along its forward direction, and
    // not on the viewpoint itself.
    const glm::vec3 target = a.transform().position() - a.transform().forward() * rig->Distance();
    EXPECT_NEAR(glm::distance(rig->transform().position(), target), 0.0f, 1e-4f);
    EXPECT_NEAR(std::abs(glm::dot(rig->transform().rotation(), a.transform().rotation())), 1.0f, 1e-5f);
}

TEST_F(ViewpointTest, EmptyStackLeavesTheRigAlone) {
    rig->transform().SetPosition({1, 2, 3});
    Step(3);
    EXPECT_EQ(rig->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(rig->Zoom, 1.0f);
}

// Both 10 m boxes are centred on the viewpoint. The newer one gives 0.5; with it off the older
// gives 2; with the viewpoint at x = 50, outside both, the zoom falls back to 1. The newest area
// has no collider, so its 9 is not used.
TEST_F(ViewpointTest, NewestZoomAreaDecides) {
    auto area = [&](float zoom) -> ZoomOverrideArea& {
        auto& go = Create("zoom");
        go.AddComponent<engine::BoxCollider>().size = glm::vec3(10.0f);
        auto& z = go.AddComponent<ZoomOverrideArea>();
        z.zoom = zoom;
        return z;
    };
    area(2.0f);
    ZoomOverrideArea& newer = area(0.5f);
    Create("shapeless").AddComponent<ZoomOverrideArea>().zoom = 9.0f;  // newest, but no collider
    Viewpoint& a = Point("a", {0, 0, 0}, 60.0f);  // fraction 1 per frame
    a.Focus();
    Step();
    EXPECT_FLOAT_EQ(rig->Zoom, 0.5f);
    // A second frame, so that a warning repeated per frame would show up in the count.
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "the shapeless area is passed over, with one warning";
    newer.SetEnabled(false);
    Step();
    EXPECT_FLOAT_EQ(rig->Zoom, 2.0f);
    a.transform().SetPosition({50, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(rig->Zoom, 1.0f);
}

// The portrait sizes give height over width, such as 2340 / 1080 = 2.17; the landscape size and
// the zero width both give 1.7.
TEST_F(ViewpointTest, ScreenFactor) {
    struct Case {
        int w, h;
        float factor;
    };
    for (const Case& c : {Case{1080, 2340, 2340.0f / 1080.0f}, Case{1080, 1920, 1920.0f / 1080.0f}, Case{1920, 1080, 1.7f},
                          Case{0, 1920, 1.7f}}) {
        EXPECT_FLOAT_EQ(ServiceViewpointHandler::AspectRatio(c.w, c.h), c.factor) << c.w << " x " << c.h;
        // A zero width is tried through the arguments alone and is not set as a resolution.
        if (c.w == 0) continue;
        engine::Screen::SetResolution(c.w, c.h);
        EXPECT_FLOAT_EQ(ServiceViewpointHandler::AspectRatio(), c.factor) << c.w << " x " << c.h;
    }
}

TEST_F(ViewpointTest, CanSeeAtTheEdgesAndNotBehind) {
    engine::Camera& camera = *rig->Camera();
    // Builds the world point that falls on a given viewport position, 10 units ahead of the
    // camera. The checks below show the visible range as 0.05 to 0.95 across and 0 to 0.95 upward.
    auto at = [&](float x, float y) { return camera.ViewportToWorldPoint({x, y, 10.0f}); };
    EXPECT_TRUE(rig->CanSee(at(0.05f, 0.5f)));
    EXPECT_TRUE(rig->CanSee(at(0.95f, 0.5f)));
    EXPECT_TRUE(rig->CanSee(at(0.5f, 0.0f)));
    EXPECT_TRUE(rig->CanSee(at(0.5f, 0.95f)));
    EXPECT_FALSE(rig->CanSee(at(0.04f, 0.5f)));
    EXPECT_FALSE(rig->CanSee(at(0.5f, -0.01f)));
    EXPECT_FALSE(rig->CanSee(at(0.5f, 0.96f)));
    EXPECT_TRUE(rig->CantSee(glm::vec3(0, 0, -10))) << "behind the camera is not on screen";
}

class ModelShot : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableCommand<> OnShot;
    void Properties(Core::MVVM::PropertyVisitor& v) override { v.Property("OnShot", OnShot); }
};

TEST_F(ViewpointTest, OneShotFocusesForItsDurationAndEndsWithTheBinding) {
    Viewpoint& base = Point("base", {0, 0, 0});
    base.Focus();
    auto& go = Create("shot");
    // Inactive until the property name and the duration are set, so that the binding is activated
    // fully configured.
    go.SetActive(false);
    auto& model = go.AddComponent<ModelShot>();
    auto& point = go.AddComponent<Viewpoint>();
    auto& shot = go.AddComponent<BindFocusViewpointOneShot>();
    shot.property = "OnShot";
    shot.duration = 0.5f;
    go.SetActive(true);
    model.OnShot.Emit();
    EXPECT_EQ(rig->CurrentState(), &point);
    // 0.4 s is short of the 0.5 s duration and another 0.2 s goes past it, when base becomes
    // current again.
    StepSeconds(0.4);
    EXPECT_EQ(rig->CurrentState(), &point);
    StepSeconds(0.2);
    EXPECT_EQ(rig->CurrentState(), &base);

    model.OnShot.Emit();
    // Just the binding is destroyed and its viewpoint lives on, so the return to base has to come
    // from the binding and not from the viewpoint's own clean-up.
    engine().DestroyImmediate(&shot);
    EXPECT_EQ(rig->CurrentState(), &base) << "the binding forgets its viewpoint when it goes";
    // Longer than the duration, so that a timer left over from the shot would have run out and
    // shown its effect.
    StepSeconds(1.0);
    EXPECT_EQ(rig->CurrentState(), &base);
}

}  // namespace
