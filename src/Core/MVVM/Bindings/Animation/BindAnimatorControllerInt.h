#pragma once
// Picks the Animator's controller (on its own object, added when missing) from `_controllers`
// by the value, clamped to the list (an empty list leaves the animator without one), then asks
// every IBindAnimatorControllerReaction on the object, in component order, to react.
#include <cstdint>
#include <vector>

#include "Core/MVVM/ABindingData.h"
#include "engine/Animation/RuntimeAnimatorController.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Core::MVVM::Bindings::Animation {

class BindAnimatorControllerInt : public ABindingData<int32_t> {
public:
    std::vector<engine::Ref<engine::RuntimeAnimatorController>> _controllers;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const int32_t& value) override;
};

}  // namespace Core::MVVM::Bindings::Animation
