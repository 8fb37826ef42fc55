#pragma once
// On every value the object scales to `onTrue` or `onFalse` over `duration` with an
// overshooting back-out, starting from its current scale (a running animation is dropped
// where it is). The first value, at creation, animates too. Disabling the binding
// completes the running animation; destroying it clears it.
#include <memory>

#include <glm/glm.hpp>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings::Tweening {

class BindTweenToggleScale : public ABindingData<bool> {
public:
    float duration = 0.3f;
    glm::vec3 onTrue{1.0f};
    glm::vec3 onFalse{0.0f};

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const bool& value) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<EZTween::EZQueue> _sequence;
};

}  // namespace Core::MVVM::Bindings::Tweening
