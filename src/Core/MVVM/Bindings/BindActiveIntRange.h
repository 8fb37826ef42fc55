#pragma once
// Shows and hides its own object by whether the value is in the `condition` range.
#include <cstdint>

#include "Core/MVVM/ABindingData.h"
#include "Core/Utils/ComparisonRange.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings {

class BindActiveIntRange : public ABindingData<int32_t> {
public:
    Utils::ComparisonRange<int32_t> condition;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const int32_t& value) override;
};

}  // namespace Core::MVVM::Bindings
