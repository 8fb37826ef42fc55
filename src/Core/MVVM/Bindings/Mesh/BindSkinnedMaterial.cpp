#include "Core/MVVM/Bindings/Mesh/BindSkinnedMaterial.h"

#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Mesh::BindSkinnedMaterial, "BindSkinnedMaterial");

namespace Core::MVVM::Bindings::Mesh {

void BindSkinnedMaterial::OnValue(const engine::Ref<engine::Material>& value) {
    ResolveComponent<engine::SkinnedMeshRenderer>(true)->SetMaterial(value.Get());
}

}  // namespace Core::MVVM::Bindings::Mesh
