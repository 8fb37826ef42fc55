/*
 * Starts and ends the focus of a viewpoint as a bound boolean changes. Turning true picks a random
 * start pose, hands an eased return to a tween queue and focuses the viewpoint; the queue is kept
 * so that the next value or destruction can end it.
 */
#include "Modules/ViewpointSystem/BindFocusViewpoint.h"

#include <algorithm>
#include <cmath>

#include "Core/EZTween/EZ.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::ViewpointSystem::BindFocusViewpoint, "BindFocusViewpoint");

namespace Modules::ViewpointSystem {

void BindFocusViewpoint::Fields(engine::FieldVisitor& v) {
    ABindingData::Fields(v);
    v.Field("randomTurnAngle", randomTurnAngle);
    v.Field("randomTurnOffset", randomTurnOffset);
    v.Field("randomTurnDuration", randomTurnDuration);
}

void BindFocusViewpoint::OnValue(const bool& value) {
    // Finishing the old swing first puts the transform at its end pose, so the P and R read below
    // are not a half-way pose.
    if (_ez) {
        auto running = std::move(_ez);
        running->Forward();
    }
    Viewpoint* point = Point();
    if (!point) return;
    if (!value) {
        point->Forget();
        return;
    }
    const glm::vec3 a = engine::Random::onUnitSphere();
    const glm::vec3 b = engine::Random::onUnitSphere();
    glm::vec3 d(b.x, 0.0f, b.z);
    // Normalising a near-zero vector would divide by about zero; the fallback means no offset.
    d = glm::length(d) > 0.00001f ? glm::normalize(d) : glm::vec3(0.0f);
    const glm::vec3 look(a.x, 0.0f, a.z);
    const glm::quat L = glm::length(look) > 0.00001f ? engine::Mathf::LookRotation(look) : glm::quat(1, 0, 0, 0);

    engine::Transform& tf = point->transform();
    const glm::vec3 P = tf.position();
    const glm::quat R = tf.rotation();
    const glm::vec3 S = P + d * randomTurnOffset;
    glm::quat Q = R;
    // A quaternion and its negation are the same rotation, hence the absolute value; the cap keeps
    // acos in its domain.
    const float c = std::min(std::abs(glm::dot(L, R)), 1.0f);
    if (c <= 0.999999f) {
        const float angle = 2.0f * std::acos(c) * engine::Mathf::Rad2Deg;
        // The fraction limits the turn to randomTurnAngle degrees: with 30 allowed and 120 between
        // the rotations it is 0.25.
        if (angle > 0.0f) Q = engine::Mathf::SlerpUnclamped(R, L, std::min(1.0f, randomTurnAngle / angle));
    }
    tf.SetRotation(Q);

    engine::Ref<engine::Transform> target(&tf);
    _ez = Core::EZTween::EZ::Spawn();
    _ez->Tween(randomTurnDuration, [target, S, P, Q, R](const Core::EZTween::EZData& data) {
        // The tween may outlive the transform, so the reference is checked on each step.
        engine::Transform* t = target.Get();
        if (!t) return;
        const float e = data.QuadOut();
        t->SetPositionAndRotation(S + (P - S) * e, engine::Mathf::SlerpUnclamped(Q, R, e));
    });
    point->Focus();
}

void BindFocusViewpoint::OnDestroy() {
    if (_ez) _ez->Clear();
    _ez.reset();
    ABindingData::OnDestroy();
}

}  // namespace Modules::ViewpointSystem
