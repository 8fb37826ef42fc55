#include "Core/MVVM/Bindings/Mesh/BindSkinnedMeshColor.h"

#include "Core/MVVM/Bindings/Mesh/MaterialSlot.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Mesh::BindSkinnedMeshColor, "BindSkinnedMeshColor");

namespace Core::MVVM::Bindings::Mesh {

void BindSkinnedMeshColor::Fields(engine::FieldVisitor& v) {
    ABindingData<glm::vec4>::Fields(v);
    v.Field("matIndex", matIndex);
}

void BindSkinnedMeshColor::OnValue(const glm::vec4& value) {
    if (engine::Material* m = MaterialAt(*ResolveComponent<engine::SkinnedMeshRenderer>(true), matIndex, _warned, *this))
        m->color = value;
}

}  // namespace Core::MVVM::Bindings::Mesh
