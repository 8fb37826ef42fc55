#include "Core/MVVM/Bindings/Mesh/BindMeshMaterialInt.h"

#include "Core/Utils/Helper.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Mesh::BindMeshMaterialInt, "BindMeshMaterialInt");

namespace Core::MVVM::Bindings::Mesh {

void BindMeshMaterialInt::Fields(engine::FieldVisitor& v) {
    ABindingData<int32_t>::Fields(v);
    v.Field("levels", levels);
}

void BindMeshMaterialInt::OnValue(const int32_t& value) {
    if (engine::Material* m = Utils::Helper::ElementAtClamped(levels, value).Get())
        ResolveComponent<engine::MeshRenderer>(true)->SetMaterial(m);
}

}  // namespace Core::MVVM::Bindings::Mesh
