#pragma once
// Sets blend shape `index` of the SkinnedMeshRenderer on its object (added when missing) to
// `minValue` + clamp(value, 0, 1) x (`maxValue` - `minValue`).
#include <cstdint>

#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings::Mesh {

class BindBlendShape : public ABindingData<float> {
public:
    int32_t index = 0;
    float minValue = 0;
    float maxValue = 100;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const float& value) override;
};

}  // namespace Core::MVVM::Bindings::Mesh
