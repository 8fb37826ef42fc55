#include "Core/MVVM/Bindings/Mesh/BindMesh.h"

#include "engine/Rendering/MeshFilter.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Mesh::BindMesh, "BindMesh");

namespace Core::MVVM::Bindings::Mesh {

void BindMesh::OnValue(const engine::Ref<engine::Mesh>& value) {
    ResolveComponent<engine::MeshFilter>(true)->sharedMesh = value;
}

}  // namespace Core::MVVM::Bindings::Mesh
