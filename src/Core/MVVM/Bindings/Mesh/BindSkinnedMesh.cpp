#include "Core/MVVM/Bindings/Mesh/BindSkinnedMesh.h"

#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Mesh::BindSkinnedMesh, "BindSkinnedMesh");

namespace Core::MVVM::Bindings::Mesh {

void BindSkinnedMesh::OnValue(const engine::Ref<engine::Mesh>& value) {
    ResolveComponent<engine::SkinnedMeshRenderer>(true)->SetSharedMesh(value.Get());
}

}  // namespace Core::MVVM::Bindings::Mesh
