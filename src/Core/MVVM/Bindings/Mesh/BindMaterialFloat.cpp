#include "Core/MVVM/Bindings/Mesh/BindMaterialFloat.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Mesh::BindMaterialFloat, "BindMaterialFloat");

namespace Core::MVVM::Bindings::Mesh {

void BindMaterialFloat::Fields(engine::FieldVisitor& v) {
    ABindingData<float>::Fields(v);
    v.Field("materialReference", materialReference);
    v.Field("colorName", colorName);
}

void BindMaterialFloat::OnValue(const float& value) {
    if (engine::Material* m = materialReference.Get()) m->SetFloat(colorName, value);
}

}  // namespace Core::MVVM::Bindings::Mesh
