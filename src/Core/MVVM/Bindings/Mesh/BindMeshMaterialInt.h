#pragma once
// The mesh renderer on its object (added when missing) uses the `levels` material at the value,
// clamped to the list; an empty slot or list leaves the current material.
#include <cstdint>
#include <vector>

#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Material.h"

namespace Core::MVVM::Bindings::Mesh {

class BindMeshMaterialInt : public ABindingData<int32_t> {
public:
    std::vector<engine::Ref<engine::Material>> levels;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const int32_t& value) override;
};

}  // namespace Core::MVVM::Bindings::Mesh
