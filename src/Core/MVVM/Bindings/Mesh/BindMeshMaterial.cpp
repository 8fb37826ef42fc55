#include "Core/MVVM/Bindings/Mesh/BindMeshMaterial.h"

#include "engine/Rendering/MeshRenderer.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Mesh::BindMeshMaterial, "BindMeshMaterial");

namespace Core::MVVM::Bindings::Mesh {

void BindMeshMaterial::OnValue(const engine::Ref<engine::Material>& value) {
    ResolveComponent<engine::MeshRenderer>(true)->SetMaterial(value.Get());
}

}  // namespace Core::MVVM::Bindings::Mesh
