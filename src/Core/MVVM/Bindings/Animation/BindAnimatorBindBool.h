#pragma once
// Sets the animator parameter named `parameter` to the value, on the Animator of its own
// object (added when missing).
#include <cstdint>
#include <string>

#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings::Animation {

class BindAnimatorBindBool : public ABindingData<bool> {
public:
    std::string parameter;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const bool& value) override;
};

}  // namespace Core::MVVM::Bindings::Animation
