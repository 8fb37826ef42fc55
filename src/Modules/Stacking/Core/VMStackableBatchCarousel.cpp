/*
 * Spreads a batch's items evenly along a spline and scrolls them by one shared offset. LateUpdate
 * advances the offset, then poses every live item where GridPos puts its index in Items, so the
 * order of that list, not Places, decides who follows whom.
 */
#include "Modules/Stacking/Core/VMStackableBatchCarousel.h"

#include <cmath>

#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Stacking::Core::VMStackableBatchCarousel, "VMStackableBatchCarousel");

namespace Modules::Stacking::Core {

void VMStackableBatchCarousel::Fields(engine::FieldVisitor& v) {
    VMStackableBatchMulti::Fields(v);
    v.Field("spline", spline);
    v.Field("scrollingSpeed", scrollingSpeed);
}

// Measured on the first call and then kept, so a spline reshaped or assigned later does not change
// it; without a spline 0 is kept.
float VMStackableBatchCarousel::SplineLength() {
    if (!_splineLength) {
        const engine::SplineContainer* s = spline.Get();
        _splineLength = s ? s->CalculateLength() : 0.0f;
    }
    return *_splineLength;
}

float VMStackableBatchCarousel::Step() {
    const float length = SplineLength();
    const int32_t capacity = Capacity.Value();
    // The negated test also turns away a NaN length. Length 12 with capacity 4 gives a step of 3.
    if (capacity <= 0 || !(length > 0)) return 0;
    return length / static_cast<float>(capacity);
}

bool VMStackableBatchCarousel::GridPos(int index, glm::vec3& position, glm::vec3& tangent, glm::vec3& normal) {
    const float length = SplineLength();
    const engine::SplineContainer* s = spline.Get();
    if (!s) {
        position = transform().position();
        tangent = transform().forward();
        normal = transform().up();
        return true;
    }
    // Wraps the distance onto the loop: length 12, step 3, index 3 and offset 5 give 14, which
    // wraps to 2 and is evaluated at 2/12.
    const float d = length > 0 ? std::fmod(Step() * static_cast<float>(index) + _offset, length) : 0.0f;
    s->Evaluate(length > 0 ? d / length : 0.0f, position, tangent, normal);
    return true;
}

void VMStackableBatchCarousel::LateUpdate() {
    _offset += engine::Time::deltaTime() * scrollingSpeed;
    for (size_t i = 0; i < Items.size(); ++i) {
        VMStackable* item = Items[i].Get();
        if (!item) continue;
        glm::vec3 position, tangent, normal;
        GridPos(static_cast<int>(i), position, tangent, normal);
        // A tangent of almost no length gives no direction to look along, so the item keeps its
        // rotation.
        const bool hasDirection = glm::dot(tangent, tangent) > 1e-12f;
        const glm::quat rotation =
            hasDirection ? engine::Mathf::LookRotation(tangent, normal) : item->Tf().rotation();
        item->Tf().SetPositionAndRotation(position, rotation);
    }
}

}  // namespace Modules::Stacking::Core
