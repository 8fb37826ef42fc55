#pragma once
// Plays a haptic pattern each time the bound view-model command fires, through the haptic
// service resolved at that moment (subject to its gate). With no haptic service registered the
// command's emission logs "Service ServiceZelHaptic not registered".
#include "Core/Haptic/HapticPattern.h"
#include "Core/MVVM/ABindingCommand.h"
#include "engine/FieldVisitor.h"

namespace Core::Haptic {

class BindHaptic : public MVVM::ABindingCommand<> {
public:
    HapticPattern pattern = HapticPattern::Light;

    void Fields(engine::FieldVisitor& v) override {
        MVVM::ABindingCommand<>::Fields(v);
        v.Field("pattern", pattern);
    }

    void OnCommand() override;
};

}  // namespace Core::Haptic
