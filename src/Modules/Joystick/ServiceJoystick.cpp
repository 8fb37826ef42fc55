/*
 * Turns pointer events on the screen into Press, Move and Release commands for the bound
 * JoystickDefinition. OnPointerDown claims one pointer id and its press position, OnPointerMove
 * measures the drag from there, and OnPointerUp frees the claim. RotateToCamera converts the drag
 * into a ground direction, while OnPointerClick works apart from that state and casts a ray for an
 * IClickable.
 */
#include "Modules/Joystick/ServiceJoystick.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Modules/Joystick/IClickable.h"
#include "Modules/Joystick/JoystickDefinition.h"
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/RectTransform.h"

ENGINE_REGISTER_COMPONENT(Modules::Joystick::ServiceJoystick, "ServiceJoystick");

namespace Modules::Joystick {

ViewpointSystem::ServiceViewpointHandler* ServiceJoystick::ViewpointHandler() {
    return ViewpointSystem::ServiceViewpointHandler::Container().Resolve(true).Get();
}

// Runs each time a definition asks for its surface, so commands go to the definition that asked
// last.
void ServiceJoystick::Init(JoystickDefinition& definition) { Definition.Reset(&definition); }

void ServiceJoystick::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("maxOffset", maxOffset);
    v.Field("anchor", anchor);
    v.Field("stick", stick);
}

void ServiceJoystick::Awake() { Show(false); }

void ServiceJoystick::Show(bool visible) {
    if (engine::RectTransform* ring = anchor.Get()) ring->gameObject().SetActive(visible);
    if (engine::RectTransform* knob = stick.Get()) knob->gameObject().SetActive(visible);
}

void ServiceJoystick::OnPointerDown(engine::PointerEventData& event) {
    if (Pressed) return;
    Pressed = true;
    _pointerId = event.pointerId;
    _pressPosition = event.position;
    Show(true);
    if (engine::RectTransform* ring = anchor.Get()) ring->SetPosition(event.position);
    if (engine::RectTransform* knob = stick.Get()) knob->SetPosition(event.position);
    if (JoystickDefinition* definition = Definition.Get()) definition->PointerDown();
}

void ServiceJoystick::OnPointerUp(engine::PointerEventData& event) {
    if (!Pressed || event.pointerId != _pointerId) return;
    Pressed = false;
    _pointerId = -1;
    Show(false);
    if (JoystickDefinition* definition = Definition.Get()) definition->PointerUp();
}

void ServiceJoystick::OnPointerMove(engine::PointerEventData& event) {
    if (!Pressed || event.pointerId != _pointerId) return;
    const glm::vec2 d = event.position - _pressPosition;
    const float length = glm::length(d);
    // Clamping to at least 0 also guards the division below: a drag of length 0 then takes the
    // first branch and is never divided by its length.
    const float reach = std::max(maxOffset, 0.0f);
    if (engine::RectTransform* knob = stick.Get())
        knob->SetPosition(length <= reach ? event.position : _pressPosition + d / length * reach);
    // With maxOffset 100, a drag of 50 pixels gives 0.5 and one of 250 pixels gives 1.
    const float strength = maxOffset > 0.0f ? std::clamp(length / maxOffset, 0.0f, 1.0f) : 1.0f;
    // A drag too short to normalise gets a zero direction, so the Move still goes out but carries
    // (0, 0) whatever the strength.
    const glm::vec2 u = length > 0.00001f ? d / length : glm::vec2(0.0f);
    _joyValue = CommandJoystick{JoystickState::Move, RotateToCamera(u * strength)};
    if (JoystickDefinition* definition = Definition.Get()) definition->PointerMove(_joyValue);
}

void ServiceJoystick::OnPointerClick(engine::PointerEventData& event) {
    ViewpointSystem::ServiceViewpointHandler* rig = ViewpointHandler();
    engine::Camera* camera = rig ? rig->Camera() : nullptr;
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec3(event.position, 0.0f));
    // Default layers: zones and toggles sit on layer 2 and never catch the tap.
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit)) return;
    engine::Collider* collider = hit.collider;
    if (!collider) return;
    // A hit object without an IClickable ends the tap; nothing behind it is tried.
    if (IClickable* clickable = collider->gameObject().GetComponent<IClickable>()) clickable->OnClick();
}

glm::vec2 ServiceJoystick::RotateToCamera(glm::vec2 p) {
    // Fallback heading: with no camera, up the screen means world +Z.
    glm::vec3 heading(0.0f, 0.0f, 1.0f);
    ViewpointSystem::ServiceViewpointHandler* rig = ViewpointHandler();
    engine::Camera* camera = rig ? rig->Camera() : nullptr;
    if (camera) {
        const engine::Transform& view = camera->transform();
        heading = view.forward();
        // Dropping the vertical part leaves only the compass heading, so the camera's tilt does
        // not shorten the walking direction.
        heading.y = 0.0f;
        // Looking straight down: the top of the screen is the camera's up on the ground.
        if (glm::length(heading) <= 0.00001f) {
            heading = view.up();
            heading.y = 0.0f;
        }
        // Keeps a zero vector from reaching normalize below, which would turn the result into NaN.
        if (glm::length(heading) <= 0.00001f) heading = glm::vec3(0.0f, 0.0f, 1.0f);
    }
    // The drag is laid on the ground with y as forward, then turned by the heading: with the
    // camera facing world +X, a drag straight up (0, 1) becomes (1, 0).
    const glm::vec3 turned = engine::Mathf::LookRotation(glm::normalize(heading)) * glm::vec3(p.x, 0.0f, p.y);
    glm::vec2 result(turned.x, turned.z);
    const float length = glm::length(result);
    // Rounding in the rotation can lift a full-strength drag slightly above 1; shorter vectors
    // pass unchanged and keep their strength.
    if (length > 1.0f) result /= length;
    return result;
}

}  // namespace Modules::Joystick
