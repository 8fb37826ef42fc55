#pragma once
// The joystick's screen surface, an interface element spanning the screen: wherever a finger
// goes down the ring (`anchor`) appears under it, dragging moves the knob (`stick`) up to
// `maxOffset` screen pixels away, and the drag becomes a walking direction relative to the
// camera's heading, sent to the joystick's top listener. A tap casts a ray from the game camera
// into the physics scene and clicks the IClickable it hits.
//
// Only the first touch counts while it is down. With the camera looking straight down, the
// heading is the camera's up on the ground; `maxOffset` at or below 0 gives full strength to
// any drag. Ring and knob are placed by screen position, whatever their canvas's scale.
#include <glm/vec2.hpp>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Joystick/CommandJoystick.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/EventHandlers.h"

namespace engine {
class RectTransform;
struct PointerEventData;
}  // namespace engine

namespace Modules::ViewpointSystem {
class ServiceViewpointHandler;
}

namespace Modules::Joystick {

class JoystickDefinition;

class ServiceJoystick : public Core::MVVM::ZelBehaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerMoveHandler,
                        public engine::IPointerClickHandler {
public:
    float maxOffset = 100.0f;  // screen pixels
    engine::Ref<engine::RectTransform> anchor;
    engine::Ref<engine::RectTransform> stick;
    bool Pressed = false;
    CommandJoystick _joyValue{JoystickState::Move, {0.0f, 0.0f}};
    engine::Ref<JoystickDefinition> Definition;

    static ViewpointSystem::ServiceViewpointHandler* ViewpointHandler();

    void Init(JoystickDefinition& definition);
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerMove(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData& event) override;

    // The drag (x right, y up the screen) turned into a ground direction (world x, world z).
    static glm::vec2 RotateToCamera(glm::vec2 p);

private:
    void Show(bool visible);

    int _pointerId = -1;
    glm::vec2 _pressPosition{0.0f};  // screen pixels
};

}  // namespace Modules::Joystick
