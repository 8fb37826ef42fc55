#pragma once
// Shows and hides its own object by whether the value is in the `condition` range.
#include <cstdint>

#include "Core/MVVM/ABindingData.h"
#include "Core/Utils/ComparisonRange.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings {

class BindActiveFloatRange : public ABindingData<float> {
public:
    Utils::ComparisonRange<float> condition;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const float& value) override;
};

}  // namespace Core::MVVM::Bindings
