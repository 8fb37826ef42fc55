#pragma once
// Shows and hides its own object by the `mode` test of the value against `condition` (see ComparsionMode). Nothing happens once its object is being destroyed.
#include <cstdint>

#include "Core/MVVM/ABindingData.h"
#include "Core/MVVM/Bindings/ComparsionMode.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings {

class BindActiveInt : public ABindingData<int32_t> {
public:
    ComparsionMode mode = ComparsionMode::Exact;
    int32_t condition{};

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const int32_t& value) override;
};

}  // namespace Core::MVVM::Bindings
