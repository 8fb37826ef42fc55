#pragma once
// On every command the object's local scale follows the three curves over `duration`
// (x, y, z at the step's progress). The binding keeps one queue for its life: a command clears
// it and appends the new step, so a running animation stops where it is. Disabling the
// binding completes it (the object is left at its end); destroying it clears it.
#include <memory>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ABindingCommand.h"
#include "engine/AnimationCurve.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings::Tweening {

class BindTweenScale : public ABindingCommand<> {
public:
    BindTweenScale();

    float duration = 0.3f;
    engine::AnimationCurve xCurve;
    engine::AnimationCurve yCurve;
    engine::AnimationCurve zCurve;

    void Fields(engine::FieldVisitor& v) override;
    void OnCommand() override;
    void OnDisable() override { _ez->Forward(); }
    void OnDestroy() override;

private:
    std::shared_ptr<EZTween::EZQueue> _ez;
};

}  // namespace Core::MVVM::Bindings::Tweening
