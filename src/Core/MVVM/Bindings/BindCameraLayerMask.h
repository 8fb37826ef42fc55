#pragma once
// Sets the culling mask of the Camera on its own object (added when missing) to `onTrue` or
// `onFalse` on every value, the same mask again included.
#include <cstdint>

#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings {

class BindCameraLayerMask : public ABindingData<bool> {
public:
    int32_t onTrue = -1;
    int32_t onFalse = -1;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const bool& value) override;
};

}  // namespace Core::MVVM::Bindings
