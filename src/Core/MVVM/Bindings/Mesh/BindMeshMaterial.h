#pragma once
// The mesh renderer on its object (added when missing) uses the value as its material.
#include "Core/MVVM/ABindingData.h"
#include "engine/Object.h"
#include "engine/Rendering/Material.h"

namespace Core::MVVM::Bindings::Mesh {

class BindMeshMaterial : public ABindingData<engine::Ref<engine::Material>> {
public:
    void OnValue(const engine::Ref<engine::Material>& value) override;
};

}  // namespace Core::MVVM::Bindings::Mesh
