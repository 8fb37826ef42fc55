#pragma once
// On every command: one full turn about the vertical axis in 0.5 s (fast, then slowing) while
// swelling to 1.25 and back, an optional burst (`fx`), then a squash. Each command starts its
// own queue from the rest angles, so quick commands overlap (see ABindTweenFromRest).
#include "Core/MVVM/Bindings/Tweening/ABindTweenFromRest.h"

namespace Core::MVVM::Bindings::Tweening {

class BindTweenBounceScaleRotate : public ABindTweenFromRest {
public:
    BindTweenBounceScaleRotate() : ABindTweenFromRest(false) {}

    void OnCommand() override;
};

}  // namespace Core::MVVM::Bindings::Tweening
