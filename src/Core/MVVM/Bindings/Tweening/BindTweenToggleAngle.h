#pragma once
// On every command with a flag the object turns to `onTrue` or `onFalse` (Euler degrees) over
// `duration` with an overshooting back-out. A running turn is first completed, so the next
// starts from its end. Disabling the binding completes the running turn; destroying it
// clears it.
#include <memory>

#include <glm/glm.hpp>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ABindingCommand.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings::Tweening {

class BindTweenToggleAngle : public ABindingCommand<bool> {
public:
    float duration = 0.3f;
    glm::vec3 onTrue{0.0f};
    glm::vec3 onFalse{0.0f};

    void Fields(engine::FieldVisitor& v) override;
    void OnCommand(const bool& value) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<EZTween::EZQueue> _ez;
};

}  // namespace Core::MVVM::Bindings::Tweening
