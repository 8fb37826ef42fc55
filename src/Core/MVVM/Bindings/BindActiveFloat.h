#pragma once
// Shows and hides its own object by the `mode` test of the value against `condition` (see ComparsionMode).
#include <cstdint>

#include "Core/MVVM/ABindingData.h"
#include "Core/MVVM/Bindings/ComparsionMode.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings {

class BindActiveFloat : public ABindingData<float> {
public:
    ComparsionMode mode = ComparsionMode::Exact;
    float condition{};

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const float& value) override;
};

}  // namespace Core::MVVM::Bindings
