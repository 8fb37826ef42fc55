#pragma once
// The joystick's screen surface: wherever a finger goes down the ring appears, dragging moves
// the knob up to `maxOffset` pixels away, and the drag becomes a walking direction relative to
// the camera's heading, sent to the joystick's top listener. Only the first touch counts while
// it is down. With the camera looking straight down, the heading is the camera's up on the
// ground; `maxOffset` at or below 0 gives full strength to any drag.
//
// The ring and knob positions are screen pixels (anchorPosition, stickPosition); the touch
// handlers take screen positions and pointer ids.
#include <glm/vec2.hpp>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Joystick/CommandJoystick.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::ViewpointSystem {
class ServiceViewpointHandler;
}

namespace Modules::Joystick {

class JoystickDefinition;

class ServiceJoystick : public Core::MVVM::ZelBehaviour {
public:
    float maxOffset = 100.0f;
    bool Pressed = false;
    CommandJoystick _joyValue{JoystickState::Move, {0.0f, 0.0f}};
    engine::Ref<JoystickDefinition> Definition;

    // What the ring and knob show.
    bool Visible = false;
    glm::vec2 anchorPosition{0.0f};
    glm::vec2 stickPosition{0.0f};

    static ViewpointSystem::ServiceViewpointHandler* ViewpointHandler();

    void Init(JoystickDefinition& definition);
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void OnPointerDown(int pointerId, glm::vec2 position);
    void OnPointerUp(int pointerId);
    void OnPointerMove(int pointerId, glm::vec2 position);

    // The drag (x right, y up the screen) turned into a ground direction (world x, world z).
    static glm::vec2 RotateToCamera(glm::vec2 p);

private:
    int _pointerId = -1;
    glm::vec2 _pressPosition{0.0f};
};

}  // namespace Modules::Joystick
