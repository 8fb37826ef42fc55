#include "Core/MVVM/Bindings/BindActiveScaleIntRange.h"

#include "Core/MVVM/Bindings/DisplayAnimation.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindActiveScaleIntRange, "BindActiveScaleIntRange");

namespace Core::MVVM::Bindings {

void BindActiveScaleIntRange::Fields(engine::FieldVisitor& v) {
    ABindingData<int32_t>::Fields(v);
    v.Field("condition", condition);
    v.Field("delay", delay);
    v.Field("duration", duration);
}

void BindActiveScaleIntRange::OnValue(const int32_t& value) {
    _target = condition.Contains(value);
    DisplayAnimation::Scale(gameObject(), _sequence, _target, delay, duration);
}

void BindActiveScaleIntRange::OnDisable() {
    if (DisplayAnimation::Stop(_sequence)) transform().SetLocalScale(glm::vec3(_target ? 1.0f : 0.0f));
}

void BindActiveScaleIntRange::OnDestroy() {
    DisplayAnimation::Stop(_sequence);
    ABindingData<int32_t>::OnDestroy();
}

}  // namespace Core::MVVM::Bindings
