#include "Core/MVVM/Bindings/Mesh/BindSkinnedMeshMaterialFloat.h"

#include "Core/MVVM/Bindings/Mesh/MaterialSlot.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Mesh::BindSkinnedMeshMaterialFloat, "BindSkinnedMeshMaterialFloat");

namespace Core::MVVM::Bindings::Mesh {

void BindSkinnedMeshMaterialFloat::Fields(engine::FieldVisitor& v) {
    ABindingData<float>::Fields(v);
    v.Field("matIndex", matIndex);
    v.Field("colorName", colorName);
}

void BindSkinnedMeshMaterialFloat::OnValue(const float& value) {
    if (engine::Material* m = MaterialAt(*ResolveComponent<engine::SkinnedMeshRenderer>(true), matIndex, _warned, *this))
        m->SetFloat(colorName, value);
}

}  // namespace Core::MVVM::Bindings::Mesh
