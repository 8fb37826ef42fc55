#include "Core/MVVM/Bindings/Mesh/BindMeshColor.h"

#include "Core/MVVM/Bindings/Mesh/MaterialSlot.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Mesh::BindMeshColor, "BindMeshColor");

namespace Core::MVVM::Bindings::Mesh {

void BindMeshColor::Fields(engine::FieldVisitor& v) {
    ABindingData<glm::vec4>::Fields(v);
    v.Field("matIndex", matIndex);
}

void BindMeshColor::OnValue(const glm::vec4& value) {
    if (engine::Material* m = MaterialAt(*ResolveComponent<engine::MeshRenderer>(true), matIndex, _warned, *this))
        m->color = value;
}

}  // namespace Core::MVVM::Bindings::Mesh
