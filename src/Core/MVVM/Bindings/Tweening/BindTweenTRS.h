#pragma once
// On every command the object's local position, Euler angles and scale follow nine curves over
// `duration` (defaults: position and angles 0, scale 1). A running animation is first
// completed. Disabling the binding completes the running one, so a switched-off object is left
// at the curves' end values; destroying it clears it.
#include <memory>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ABindingCommand.h"
#include "engine/AnimationCurve.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings::Tweening {

class BindTweenTRS : public ABindingCommand<> {
public:
    float duration = 0.3f;
    engine::AnimationCurve xPos = engine::AnimationCurve::Linear(0, 0, 1, 0);
    engine::AnimationCurve yPos = engine::AnimationCurve::Linear(0, 0, 1, 0);
    engine::AnimationCurve zPos = engine::AnimationCurve::Linear(0, 0, 1, 0);
    engine::AnimationCurve xRot = engine::AnimationCurve::Linear(0, 0, 1, 0);
    engine::AnimationCurve yRot = engine::AnimationCurve::Linear(0, 0, 1, 0);
    engine::AnimationCurve zRot = engine::AnimationCurve::Linear(0, 0, 1, 0);
    engine::AnimationCurve xScale = engine::AnimationCurve::Linear(0, 1, 1, 1);
    engine::AnimationCurve yScale = engine::AnimationCurve::Linear(0, 1, 1, 1);
    engine::AnimationCurve zScale = engine::AnimationCurve::Linear(0, 1, 1, 1);

    void Fields(engine::FieldVisitor& v) override;
    void OnCommand() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<EZTween::EZQueue> _sequence;
};

}  // namespace Core::MVVM::Bindings::Tweening
