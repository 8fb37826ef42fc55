#include "Core/MVVM/Bindings/Mesh/BindMeshMaterialFloat.h"

#include "Core/MVVM/Bindings/Mesh/MaterialSlot.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Mesh::BindMeshMaterialFloat, "BindMeshMaterialFloat");

namespace Core::MVVM::Bindings::Mesh {

void BindMeshMaterialFloat::Fields(engine::FieldVisitor& v) {
    ABindingData<float>::Fields(v);
    v.Field("matIndex", matIndex);
    v.Field("colorName", colorName);
}

void BindMeshMaterialFloat::OnValue(const float& value) {
    if (engine::Material* m = MaterialAt(*ResolveComponent<engine::MeshRenderer>(true), matIndex, _warned, *this))
        m->SetFloat(colorName, value);
}

}  // namespace Core::MVVM::Bindings::Mesh
