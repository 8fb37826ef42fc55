#pragma once
// Sets the animator parameter named `parameter` to the value, on the Animator of its own
// object (added when missing).
#include <cstdint>
#include <string>

#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings::Animation {

class BindAnimatorBindInteger : public ABindingData<int32_t> {
public:
    std::string parameter;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const int32_t& value) override;
};

}  // namespace Core::MVVM::Bindings::Animation
