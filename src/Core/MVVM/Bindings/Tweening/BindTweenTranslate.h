#pragma once
// On every command the object's local position follows the three curves over `duration`. A
// running animation is first completed (jumps to its end), then the new one starts. Disabling the
// binding completes the running one; destroying it clears it.
#include <memory>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ABindingCommand.h"
#include "engine/AnimationCurve.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings::Tweening {

class BindTweenTranslate : public ABindingCommand<> {
public:
    float duration = 0.3f;
    engine::AnimationCurve xCurve;
    engine::AnimationCurve yCurve;
    engine::AnimationCurve zCurve;

    void Fields(engine::FieldVisitor& v) override;
    void OnCommand() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<EZTween::EZQueue> _ez;
};

}  // namespace Core::MVVM::Bindings::Tweening
