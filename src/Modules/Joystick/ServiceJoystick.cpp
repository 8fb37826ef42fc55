#include "Modules/Joystick/ServiceJoystick.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Modules/Joystick/JoystickDefinition.h"
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "engine/MathUtil.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Joystick::ServiceJoystick, "ServiceJoystick");

namespace Modules::Joystick {

ViewpointSystem::ServiceViewpointHandler* ServiceJoystick::ViewpointHandler() {
    return ViewpointSystem::ServiceViewpointHandler::Container().Resolve(true).Get();
}

void ServiceJoystick::Init(JoystickDefinition& definition) { Definition.Reset(&definition); }

void ServiceJoystick::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("maxOffset", maxOffset);
}

void ServiceJoystick::Awake() { Visible = false; }

void ServiceJoystick::OnPointerDown(int pointerId, glm::vec2 position) {
    if (Pressed) return;
    Pressed = true;
    _pointerId = pointerId;
    _pressPosition = position;
    Visible = true;
    anchorPosition = stickPosition = position;
    if (JoystickDefinition* definition = Definition.Get()) definition->PointerDown();
}

void ServiceJoystick::OnPointerUp(int pointerId) {
    if (!Pressed || pointerId != _pointerId) return;
    Pressed = false;
    _pointerId = -1;
    Visible = false;
    if (JoystickDefinition* definition = Definition.Get()) definition->PointerUp();
}

void ServiceJoystick::OnPointerMove(int pointerId, glm::vec2 position) {
    if (!Pressed || pointerId != _pointerId) return;
    const glm::vec2 d = position - _pressPosition;
    const float length = glm::length(d);
    const float reach = std::max(maxOffset, 0.0f);
    stickPosition = length <= reach ? position : _pressPosition + d / length * reach;
    const float strength = maxOffset > 0.0f ? std::clamp(length / maxOffset, 0.0f, 1.0f) : 1.0f;
    const glm::vec2 u = length > 0.00001f ? d / length : glm::vec2(0.0f);
    _joyValue = CommandJoystick{JoystickState::Move, RotateToCamera(u * strength)};
    if (JoystickDefinition* definition = Definition.Get()) definition->PointerMove(_joyValue);
}

glm::vec2 ServiceJoystick::RotateToCamera(glm::vec2 p) {
    glm::vec3 heading(0.0f, 0.0f, 1.0f);
    ViewpointSystem::ServiceViewpointHandler* rig = ViewpointHandler();
    engine::Camera* camera = rig ? rig->Camera() : nullptr;
    if (camera) {
        const engine::Transform& view = camera->transform();
        heading = view.forward();
        heading.y = 0.0f;
        // Looking straight down: the top of the screen is the camera's up on the ground.
        if (glm::length(heading) <= 0.00001f) {
            heading = view.up();
            heading.y = 0.0f;
        }
        if (glm::length(heading) <= 0.00001f) heading = glm::vec3(0.0f, 0.0f, 1.0f);
    }
    const glm::vec3 turned = engine::Mathf::LookRotation(glm::normalize(heading)) * glm::vec3(p.x, 0.0f, p.y);
    glm::vec2 result(turned.x, turned.z);
    const float length = glm::length(result);
    if (length > 1.0f) result /= length;
    return result;
}

}  // namespace Modules::Joystick
