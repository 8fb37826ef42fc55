#pragma once
// Sets the number property `colorName` of the mesh renderer's own material at `matIndex`
// (renderer added when missing; see MaterialSlot for an index outside its materials). Only
// this renderer changes.
#include <cstdint>
#include <string>

#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings::Mesh {

class BindMeshMaterialFloat : public ABindingData<float> {
public:
    int32_t matIndex = 0;
    std::string colorName;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const float& value) override;

private:
    bool _warned = false;
};

}  // namespace Core::MVVM::Bindings::Mesh
