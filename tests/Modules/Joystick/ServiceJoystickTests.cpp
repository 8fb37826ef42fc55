#include <vector>

#include "Modules/Joystick/JoystickDefinition.h"
#include "Modules/Joystick/ServiceJoystick.h"
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "engine/MathUtil.h"
#include "engine/Rendering/Camera.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

using namespace Modules::Joystick;

namespace {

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
        surface = &Create("Joystick").AddComponent<ServiceJoystick>();
        surface->Init(definition);
        receiver = &Create("Player").AddComponent<Receiver>();
        definition.Register(JoystickDefinition::JoystickListener::Of<&Receiver::Hear>(receiver));
    }
    glm::vec2 Drag(glm::vec2 by) {
        surface->OnPointerDown(0, {500, 500});
        surface->OnPointerMove(0, glm::vec2(500, 500) + by);
        const glm::vec2 value = receiver->heard.back().value;
        surface->OnPointerUp(0);
        return value;
    }

    JoystickDefinition definition;
    engine::Transform* camera = nullptr;
    ServiceJoystick* surface = nullptr;
    Receiver* receiver = nullptr;
};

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
    surface->OnPointerDown(0, {500, 500});
    surface->OnPointerMove(0, {500, 750});
    EXPECT_NEAR(glm::distance(surface->stickPosition, surface->anchorPosition), 100.0f, 1e-3f);
}

TEST_F(ServiceJoystickTest, SecondTouchAndMovesWithoutPressAreIgnored) {
    surface->OnPointerMove(0, {10, 10});
    EXPECT_TRUE(receiver->heard.empty());
    surface->OnPointerDown(0, {500, 500});
    surface->OnPointerDown(1, {100, 100});
    surface->OnPointerMove(1, {100, 300});
    surface->OnPointerUp(1);
    EXPECT_TRUE(surface->Pressed);
    EXPECT_EQ(surface->anchorPosition, glm::vec2(500, 500));
    ASSERT_EQ(receiver->heard.size(), 1u);
    EXPECT_EQ(receiver->heard[0].state, JoystickState::Press);
    surface->OnPointerUp(0);
    EXPECT_EQ(receiver->heard.back().state, JoystickState::Release);
    EXPECT_FALSE(surface->Visible);
}

TEST_F(ServiceJoystickTest, NonPositiveMaxOffsetGivesFullStrength) {
    surface->maxOffset = 0.0f;
    const glm::vec2 v = Drag({0, 3});
    EXPECT_NEAR(glm::length(v), 1.0f, 1e-5f);
}

}  // namespace
