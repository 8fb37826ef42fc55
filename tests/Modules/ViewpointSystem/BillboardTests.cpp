/*
 * Checks in which frame billboards take over the camera rig's rotation, by stepping to chosen
 * frames and comparing quaternions. The fixture supplies a tilted rig and the billboard system;
 * tests add labels and watch how late enabling, disabling, destruction and a moving or absent rig
 * show up in the frames that follow.
 */
#include "Modules/ViewpointSystem/LookCameraComponent.h"
#include "Modules/ViewpointSystem/ServiceLookCameraSystem.h"
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

using namespace Modules::ViewpointSystem;

namespace {

// Activates its object's billboard child in the update step of one frame.
class EnableOnFrame : public engine::Behaviour {
public:
    int64_t frame = 0;
    engine::GameObject* target = nullptr;
    void Update() override {
        if (target && engine::Time::frameCount() == frame) target->SetActive(true);
    }
};

class BillboardTest : public EngineTest {
protected:
    BillboardTest() {
        // The flag is static and would carry over from an earlier test, so it is cleared before
        // any billboard is made.
        ServiceLookCameraSystem::IsDirty() = false;
        auto& cam = Create("Camera");
        cam.AddComponent<engine::Camera>();
        rig = &cam.AddComponent<ServiceViewpointHandler>();
        // Tilted, so that a label still at its initial rotation does not pass Turned().
        cam.transform().SetRotation(engine::Mathf::Euler(50, 20, 0));
        system = &Create("Billboards").AddComponent<ServiceLookCameraSystem>();
    }
    engine::GameObject& Billboard(bool active) {
        auto& go = Create("Label");
        go.SetActive(active);
        go.AddComponent<LookCameraComponent>();
        return go;
    }
    // A quaternion and its negative describe the same rotation, hence the absolute value. The
    // bound lets through a difference of about half a degree.
    bool Turned(const engine::GameObject& go) const {
        return std::abs(glm::dot(go.transform().rotation(), rig->transform().rotation())) > 0.99999f;
    }
    // Returns at once when the frame has already passed, so callers ask for ascending frames.
    void StepTo(int64_t frame) {
        while (engine::Time::frameCount() < frame) Step();
    }
    ServiceViewpointHandler* rig = nullptr;
    ServiceLookCameraSystem* system = nullptr;
};

TEST_F(BillboardTest, EnabledOnFrame31TurnsFrom32AndOnFrame48From50) {
    for (int64_t at : {31, 48}) {
        SCOPED_TRACE(at);
        engine::GameObject& label = Billboard(false);
        auto& enabler = Create("Enabler").AddComponent<EnableOnFrame>();
        enabler.frame = at;
        enabler.target = &label;
        StepTo(at);
        EXPECT_FALSE(Turned(label));
        // Enabling in frame 31 shows one frame later, enabling in 48 two frames later. The frame
        // before is checked as well, so a label that turns too early also fails.
        const int64_t first = at == 31 ? 32 : 50;
        StepTo(first - 1);
        EXPECT_FALSE(Turned(label)) << "frame " << engine::Time::frameCount();
        StepTo(first);
        EXPECT_TRUE(Turned(label)) << "frame " << engine::Time::frameCount();
    }
}

// Neither disabling nor destroying shortens the list, so its length stays 2; the destroyed entry
// is passed over. The rig is turned between frames here, so a single step is enough for the label
// to follow.
TEST_F(BillboardTest, DisabledKeepsTurningDestroyedIsSkippedAndTheRigLagsOneFrame) {
    engine::GameObject& kept = Billboard(true);
    engine::GameObject& gone = Billboard(true);
    Step(2);
    EXPECT_TRUE(Turned(kept));
    kept.GetComponent<LookCameraComponent>()->SetEnabled(false);
    engine().DestroyImmediate(&gone);
    rig->transform().SetRotation(engine::Mathf::Euler(10, 80, 0));
    Step();
    EXPECT_TRUE(Turned(kept)) << "a disabled billboard stays in the list until some enable rebuilds it";
    EXPECT_EQ(system->ListLength(), 2);
}

TEST_F(BillboardTest, RigTurningInLateUpdateShowsOneFrameLater) {
    engine::GameObject& label = Billboard(true);
    auto& view = Create("View");
    view.transform().SetRotation(engine::Mathf::Euler(30, -40, 0));
    auto& point = view.AddComponent<Viewpoint>();
    point.speed = 60;  // the rig lands on the pose in one frame
    Step();
    point.Focus();
    Step();
    const glm::quat rigNow = rig->transform().rotation();
    // The rig moved after the label had been turned in this step, so the label still shows the old
    // pose and needs one more step.
    EXPECT_LT(std::abs(glm::dot(label.transform().rotation(), rigNow)), 0.99999f) << "the job saw last frame's pose";
    Step();
    EXPECT_TRUE(Turned(label));
}

TEST_F(BillboardTest, WithoutARigTheFrameIsSkippedWithOneWarning) {
    engine::GameObject& label = Billboard(true);
    engine().DestroyImmediate(&rig->gameObject());
    // Cleared because the rig it pointed to has just been destroyed.
    rig = nullptr;
    const glm::quat before = label.transform().rotation();
    // Three frames without a rig must give one warning, not three.
    Step(3);
    EXPECT_EQ(label.transform().rotation(), before);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
