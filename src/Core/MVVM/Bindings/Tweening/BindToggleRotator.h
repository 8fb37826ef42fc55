#pragma once
// While the value is true, turns its object by `eulerStep` degrees about its own axes late in
// every frame (per frame, not per second). False stops at once, keeping the angle reached.
#include <glm/glm.hpp>

#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings::Tweening {

class BindToggleRotator : public ABindingData<bool> {
public:
    glm::vec3 eulerStep{0.0f};

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const bool& value) override { _state = value; }
    void LateUpdate() override;

private:
    bool _state = false;
};

}  // namespace Core::MVVM::Bindings::Tweening
