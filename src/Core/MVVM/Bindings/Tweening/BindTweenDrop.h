#pragma once
// On every command: the object pops up 2 m, tilting 45 degrees and growing from nothing past
// full size (0.3 s), falls back (0.15 s), plays an optional burst (`fx`) where it lands and
// squashes. Each command starts its own queue from the rest pose (see ABindTweenFromRest).
#include "Core/MVVM/Bindings/Tweening/ABindTweenFromRest.h"

namespace Core::MVVM::Bindings::Tweening {

class BindTweenDrop : public ABindTweenFromRest {
public:
    BindTweenDrop() : ABindTweenFromRest(true) {}

    void OnCommand() override;
};

}  // namespace Core::MVVM::Bindings::Tweening
