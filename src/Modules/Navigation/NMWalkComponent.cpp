/*
 * Joystick commands only store a direction and a speed factor; Update turns the direction into
 * motion each frame. A stick held still therefore keeps walking without new commands until Release
 * clears the direction. The avatar turns even when there is no agent on the mesh to move.
 */
#include "Modules/Navigation/NMWalkComponent.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Navigation::NMWalkComponent, "NMWalkComponent");

namespace Modules::Navigation {

namespace {
// Blends along the shorter arc: b and -b are the same rotation, so a negative dot product flips b.
// The mix is not of unit length and is rescaled; a zero length returns a instead of dividing by
// zero.
glm::quat Nlerp(glm::quat a, glm::quat b, float t) {
    if (glm::dot(a, b) < 0.0f) b = -b;
    const glm::quat q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    const float length = glm::length(q);
    return length > 0.0f ? q / length : a;
}
}  // namespace

void NMWalkComponent::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("body", body);
    v.Field("channelWalkSpeed", channelWalkSpeed);
    v.Field("booster", booster);
    v.Field("skinSetting", skinSetting);
}

void NMWalkComponent::OnJoystick(const Joystick::CommandJoystick& command) {
    switch (command.state) {
        case Joystick::JoystickState::Release:
            MoveSpeed.SetValue(0.0f);
            _moveDirection = glm::vec3(0.0f);
            break;
        case Joystick::JoystickState::Move: {
            MoveSpeed.SetValue(booster.Value());
            // Stick x and y become local x and z. Unrotated, a stick at (0, 0.5) gives (0, 0,
            // 0.5), normalised to (0, 0, 1). A centred stick stays zero, since it cannot be
            // normalised.
            const glm::vec3 direction = transform().rotation() * glm::vec3(command.value.x, 0.0f, command.value.y);
            _moveDirection = glm::length(direction) > 0.00001f ? glm::normalize(direction) : glm::vec3(0.0f);
            break;
        }
        case Joystick::JoystickState::Press:
            break;
    }
}

void NMWalkComponent::Update() {
    // Treats a time scale of zero as a pause, which also stops turning and the BoosterActive
    // update.
    if (engine::Time::timeScale() < std::numeric_limits<float>::min()) return;
    const float dt = engine::Time::deltaTime();
    const float multiplier = skinSetting.IsAlive() ? skinSetting->Multiplier() : 1.0f;
    // The cap is a distance per frame: 4 x 1.5 x 1.2 x 0.02 s gives 0.144, which a MaxSpeed of 0.1
    // cuts to 0.1. MaxSpeed must not be negative, as std::clamp needs ordered bounds.
    const float step = std::clamp(Speed() * booster.Value() * multiplier * dt, 0.0f, MaxSpeed.Value());
    BoosterActive.SetValue(booster.Active());
    TurnBody(dt);
    engine::NavMeshAgent* agent = Agent();
    if (agent && agent->isOnNavMesh()) agent->Move(_moveDirection * step);
}

void NMWalkComponent::TurnBody(float dt) {
    engine::Transform* avatar = body.Get();
    if (!avatar) return;
    glm::vec3 wanted = _moveDirection;
    const glm::vec3 at = avatar->position();
    for (LookOverrideArea* area : LookOverrideAreas()) {
        if (!area->Contains(at)) continue;
        // An area without a live target still ends the search, leaving the walking direction in
        // force.
        if (const engine::Transform* target = area->lookTarget.Get()) {
            wanted = target->position() - at;
            wanted.y = 0.0f;
        }
        break;
    }
    if (glm::length(wanted) < std::numeric_limits<float>::min()) return;
    // The blend is 0.5 at 60 frames per second and reaches 1, a full turn at once, at 30 or fewer.
    avatar->SetRotation(Nlerp(avatar->rotation(), engine::Mathf::LookRotation(wanted), std::clamp(dt * 30.0f, 0.0f, 1.0f)));
}

}  // namespace Modules::Navigation
