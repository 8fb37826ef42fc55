#include "Core/MVVM/Bindings/Mesh/BindSkinnedMaterialInt.h"

#include "Core/Utils/Helper.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Mesh::BindSkinnedMaterialInt, "BindSkinnedMaterialInt");

namespace Core::MVVM::Bindings::Mesh {

void BindSkinnedMaterialInt::Fields(engine::FieldVisitor& v) {
    ABindingData<int32_t>::Fields(v);
    v.Field("levels", levels);
}

void BindSkinnedMaterialInt::OnValue(const int32_t& value) {
    if (engine::Material* m = Utils::Helper::ElementAtClamped(levels, value).Get())
        ResolveComponent<engine::SkinnedMeshRenderer>(true)->SetMaterial(m);
}

}  // namespace Core::MVVM::Bindings::Mesh
