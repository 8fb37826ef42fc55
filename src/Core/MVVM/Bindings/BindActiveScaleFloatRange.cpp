#include "Core/MVVM/Bindings/BindActiveScaleFloatRange.h"

#include "Core/MVVM/Bindings/DisplayAnimation.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindActiveScaleFloatRange, "BindActiveScaleFloatRange");

namespace Core::MVVM::Bindings {

void BindActiveScaleFloatRange::Fields(engine::FieldVisitor& v) {
    ABindingData<float>::Fields(v);
    v.Field("condition", condition);
    v.Field("delay", delay);
    v.Field("duration", duration);
}

void BindActiveScaleFloatRange::OnValue(const float& value) {
    _target = condition.Contains(value);
    DisplayAnimation::Scale(gameObject(), _sequence, _target, delay, duration);
}

void BindActiveScaleFloatRange::OnDisable() {
    if (DisplayAnimation::Stop(_sequence)) transform().SetLocalScale(glm::vec3(_target ? 1.0f : 0.0f));
}

void BindActiveScaleFloatRange::OnDestroy() {
    DisplayAnimation::Stop(_sequence);
    ABindingData<float>::OnDestroy();
}

}  // namespace Core::MVVM::Bindings
