/*
 * Computes a goal position and rotation from the target, the clock and, when the target is out of
 * sight, the camera's focus and the player, then eases the marker's transform towards them. The
 * base class's Update picks which Track method runs and ensures that the target is alive.
 */
#include "Modules/Pointers/MeshPointer.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "Modules/Player/ModelPlayer.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Pointers::MeshPointer, "MeshPointer");

namespace Modules::Pointers {

Player::ModelPlayer* MeshPointer::Player() { return Player::ModelPlayer::Container().Resolve(true).Get(); }

void MeshPointer::Fields(engine::FieldVisitor& v) {
    APointer::Fields(v);
    v.Field("lerpForce", lerpForce);
    v.Field("turnSpeed", turnSpeed);
    v.Field("verticalTurningOffset", verticalTurningOffset);
    v.Field("verticalPointerOffset", verticalPointerOffset);
    v.Field("pointerDistance", pointerDistance);
    v.Field("pulseFrequency", pulseFrequency);
    v.Field("pulseAmplitude", pulseAmplitude);
}

void MeshPointer::TrackVisible() {
    const float time = static_cast<float>(engine::Time::time());
    // With the default offset 3 and amplitude 1, the goal moves between 2 and 4 above the target.
    const float bob = pulseAmplitude * std::sin(time * pulseFrequency);
    engine::Transform& tf = transform();
    const glm::vec3 goal = Target->position() + glm::vec3(0.0f, verticalTurningOffset + bob, 0.0f);
    // A horizontal unit vector that circles once every 2π / turnSpeed seconds, about 6.3 s at
    // turnSpeed 1. It stays perpendicular to the downward look direction, so the rotation is
    // always well defined.
    const glm::vec3 up(std::sin(time * turnSpeed), 0.0f, std::cos(time * turnSpeed));
    const glm::quat spin = engine::Mathf::LookRotation(glm::vec3(0.0f, -1.0f, 0.0f), up);
    tf.SetPositionAndRotation(Follow(tf.position(), goal, lerpForce), Follow(tf.rotation(), spin, lerpForce));
}

void MeshPointer::TrackInvisible() {
    engine::Transform* focus = CameraFocus();
    Player::ModelPlayer* player = Player();
    if (!focus || !player) return;
    const float time = static_cast<float>(engine::Time::time());
    const glm::vec3 F = focus->position();
    const glm::vec3 T = Target->position();
    const glm::vec3 D = T - F;
    const float r = pointerDistance + pulseAmplitude * std::sin(time * pulseFrequency);
    const float length = glm::length(D);
    glm::vec3 horizontal = T;
    // A target nearer than r is used directly, so the marker does not go past it. Otherwise, with
    // D = (6, 0, 8) and r = 3, the marker goes to F + (1.8, 0, 2.4). The r >= 0 test is needed
    // because squaring would hide a negative r, which arises when the amplitude exceeds the
    // distance.
    if (!(length == 0.0f || (r >= 0.0f && length * length <= r * r))) horizontal = F + D / length * r;
    const glm::vec3 goal(horizontal.x, player->transform().position().y + verticalPointerOffset, horizontal.z);
    engine::Transform& tf = transform();
    glm::quat facing = tf.rotation();
    const glm::vec3 flat(D.x, 0.0f, D.z);
    // A target straight above or below the focus gives no horizontal direction, so the current
    // rotation is kept.
    if (glm::length(flat) > 0.00001f) facing = engine::Mathf::LookRotation(flat);
    tf.SetPositionAndRotation(Follow(tf.position(), goal, lerpForce), Follow(tf.rotation(), facing, lerpForce));
}

}  // namespace Modules::Pointers
