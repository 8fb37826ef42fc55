#include "Core/MVVM/Bindings/Mesh/BindBlendShape.h"

#include <algorithm>

#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Mesh::BindBlendShape, "BindBlendShape");

namespace Core::MVVM::Bindings::Mesh {

void BindBlendShape::Fields(engine::FieldVisitor& v) {
    ABindingData<float>::Fields(v);
    v.Field("index", index);
    v.Field("minValue", minValue);
    v.Field("maxValue", maxValue);
}

void BindBlendShape::OnValue(const float& value) {
    ResolveComponent<engine::SkinnedMeshRenderer>(true)->SetBlendShapeWeight(
        index, minValue + std::clamp(value, 0.0f, 1.0f) * (maxValue - minValue));
}

}  // namespace Core::MVVM::Bindings::Mesh
