/*
 * Feeds pointer events straight into ServiceJoystick and checks the commands that come out through
 * JoystickDefinition to a registered Receiver. A press, its moves and its release belong to one
 * finger, and the reported value depends on the camera's rotation as well as on the drag. Clicks
 * take a separate path: a ray through ServiceViewpointHandler's camera looks for an IClickable.
 * The ring and knob are checked as the visible side of the same press.
 */
#include <vector>

#include "Modules/Joystick/IClickable.h"
#include "Modules/Joystick/JoystickDefinition.h"
#include "Modules/Joystick/ServiceJoystick.h"
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "engine/MathUtil.h"
#include "engine/Rendering/Camera.h"
#include "engine/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Transform.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/RectTransform.h"
#include "support/EngineFixture.h"

using namespace Modules::Joystick;

namespace {

// Keeps whole commands in order of arrival, so tests can look at states and values, and at how
// many were sent.
class Receiver : public engine::Behaviour {
public:
    std::vector<CommandJoystick> heard;
    void Hear(const CommandJoystick& c) { heard.push_back(c); }
};

class ServiceJoystickTest : public EngineTest {
protected:
    ServiceJoystickTest() {
        auto& cam = Create("Camera");
        cam.AddComponent<engine::Camera>();
        cam.AddComponent<Modules::ViewpointSystem::ServiceViewpointHandler>();
        camera = &cam.transform();
        auto& joystick = Create("Joystick");
        // The ring and knob must be assigned before the surface becomes active; Init with the
        // definition follows once it is.
        joystick.SetActive(false);
        surface = &joystick.AddComponent<ServiceJoystick>();
        ring = &Rect("Ring");
        knob = &Rect("Knob");
        surface->anchor.Reset(ring);
        surface->stick.Reset(knob);
        joystick.SetActive(true);
        surface->Init(definition);
        receiver = &Create("Player").AddComponent<Receiver>();
        definition.Register(JoystickDefinition::JoystickListener::Of<&Receiver::Hear>(receiver));
    }
    static engine::PointerEventData At(int id, glm::vec2 position) {
        engine::PointerEventData e;
        e.pointerId = id;
        e.position = position;
        return e;
    }
    void Down(int id, glm::vec2 p) { auto e = At(id, p); surface->OnPointerDown(e); }
    void Move(int id, glm::vec2 p) { auto e = At(id, p); surface->OnPointerMove(e); }
    // The release position is left at zero because the tests look just at the state of the Release
    // command.
    void Up(int id) { auto e = At(id, {0, 0}); surface->OnPointerUp(e); }
    glm::vec2 Drag(glm::vec2 by) {
        Down(0, {500, 500});
        Move(0, glm::vec2(500, 500) + by);
        // Read before Up, because the release sends a command of its own and back() would then
        // return that one.
        const glm::vec2 value = receiver->heard.back().value;
        // Ends the press so that the next Drag is not taken for a second touch.
        Up(0);
        return value;
    }
    engine::RectTransform& Rect(const char* name) {
        auto& go = Create(name);
        return go.AddComponent<engine::RectTransform>();
    }

    JoystickDefinition definition;
    engine::Transform* camera = nullptr;
    ServiceJoystick* surface = nullptr;
    engine::RectTransform* ring = nullptr;
    engine::RectTransform* knob = nullptr;
    Receiver* receiver = nullptr;
};

// With a reach of 100 pixels, a drag of 50 gives 0.5 and a drag of 250 is capped at 1. A drag of
// 0.00001 must give zero, not a full-strength direction. With the camera pitched by 30 and turned
// by 90 the strength stays 0.5, so pitch does not shorten the value. Looking straight down leaves
// no forward direction on the ground, so the camera's up direction takes its place.
TEST_F(ServiceJoystickTest, DragTable) {
    struct Case {
        glm::vec3 cameraEuler;
        glm::vec2 drag;
        glm::vec2 value;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 50}, {0, 0.5f}},
        {{0, 0, 0}, {0, 250}, {0, 1}},
        {{0, 0, 0}, {0, 0.00001f}, {0, 0}},
        {{30, 90, 0}, {0, 50}, {0.5f, 0}},  // turned: along the camera's heading
        {{90, 0, 0}, {0, 50}, {0, 0.5f}},   // straight down: the camera's up on the ground
    };
    for (const Case& c : cases) {
        camera->SetRotation(engine::Mathf::Euler(c.cameraEuler));
        const glm::vec2 v = Drag(c.drag);
        EXPECT_NEAR(v.x, c.value.x, 1e-4f) << c.drag.y << " at " << c.cameraEuler.y;
        EXPECT_NEAR(v.y, c.value.y, 1e-4f) << c.drag.y << " at " << c.cameraEuler.y;
    }
    // The press is held here to look at the visuals: 250 pixels of drag move the knob 100 from the
    // ring, and the ring stays where the finger went down.
    Down(0, {500, 500});
    Move(0, {500, 750});
    EXPECT_NEAR(glm::distance(knob->position(), ring->position()), 100.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(ring->position(), glm::vec2(500, 500)), 0.0f, 1e-3f);
}

TEST_F(ServiceJoystickTest, SecondTouchAndMovesWithoutPressAreIgnored) {
    EXPECT_FALSE(ring->gameObject().activeSelf()) << "hidden until a finger goes down";
    Move(0, {10, 10});
    EXPECT_TRUE(receiver->heard.empty());
    Down(0, {500, 500});
    EXPECT_TRUE(ring->gameObject().activeSelf());
    EXPECT_TRUE(knob->gameObject().activeSelf());
    // A full press, move and release by a second finger must leave no trace: Pressed stays true,
    // the ring stays put, and the first Press is still the sole command heard.
    Down(1, {100, 100});
    Move(1, {100, 300});
    Up(1);
    EXPECT_TRUE(surface->Pressed);
    EXPECT_NEAR(glm::distance(ring->position(), glm::vec2(500, 500)), 0.0f, 1e-3f);
    ASSERT_EQ(receiver->heard.size(), 1u);
    EXPECT_EQ(receiver->heard[0].state, JoystickState::Press);
    Up(0);
    EXPECT_EQ(receiver->heard.back().state, JoystickState::Release);
    EXPECT_FALSE(ring->gameObject().activeSelf());
    EXPECT_FALSE(knob->gameObject().activeSelf());
}

// A reach of zero cannot be divided by, so even a drag of 3 pixels has to give a value of length
// 1, not infinity or NaN.
TEST_F(ServiceJoystickTest, NonPositiveMaxOffsetGivesFullStrength) {
    surface->maxOffset = 0.0f;
    const glm::vec2 v = Drag({0, 3});
    EXPECT_NEAR(glm::length(v), 1.0f, 1e-5f);
}

class Tappable : public engine::Behaviour, public IClickable {
public:
    int clicks = 0;
    void OnClick() override { ++clicks; }
};

TEST_F(ServiceJoystickTest, TapClicksTheClickableUnderItAndSkipsZones) {
    // The quaternion is given with w first, so this is no rotation: the camera looks along +z at
    // the target in the origin.
    camera->SetPositionAndRotation({0, 0, -10}, glm::quat(1, 0, 0, 0));
    auto& target = Create("Target");
    target.AddComponent<engine::BoxCollider>();
    auto& tappable = target.AddComponent<Tappable>();
    auto& zone = Create("Zone");
    zone.layer = engine::Physics::kIgnoreRaycastLayer;
    // The box has sides of 4 and spans z from -5 to -1, so it lies between the camera and the
    // target. Without the ignored layer it would take the hit.
    zone.transform().SetPosition({0, 0, -3});
    zone.AddComponent<engine::BoxCollider>().size = glm::vec3(4.0f);
    auto& plain = Create("Plain");
    plain.transform().SetPosition({30, 0, 0});
    plain.AddComponent<engine::BoxCollider>();

    // Taking the tap position from the camera itself keeps the test independent of the screen
    // size.
    const glm::vec3 centre = surface->ViewpointHandler()->Camera()->WorldToScreenPoint(glm::vec3(0.0f));
    auto tap = At(0, glm::vec2(centre));
    surface->OnPointerClick(tap);
    EXPECT_EQ(tappable.clicks, 1) << "through the zone on layer 2";
    auto empty = At(0, {1, 1});
    surface->OnPointerClick(empty);
    const glm::vec3 side = surface->ViewpointHandler()->Camera()->WorldToScreenPoint(glm::vec3(30, 0, 0));
    auto beside = At(0, glm::vec2(side));
    surface->OnPointerClick(beside);
    EXPECT_EQ(tappable.clicks, 1) << "empty space and an object without IClickable do nothing";
}

}  // namespace
