#pragma once
// The MeshFilter on its object (added when missing) draws the value.
#include "Core/MVVM/ABindingData.h"
#include "engine/Object.h"
#include "engine/Rendering/Mesh.h"

namespace Core::MVVM::Bindings::Mesh {

class BindMesh : public ABindingData<engine::Ref<engine::Mesh>> {
public:
    void OnValue(const engine::Ref<engine::Mesh>& value) override;
};

}  // namespace Core::MVVM::Bindings::Mesh
