#pragma once
// A one-shot sound that rises in pitch with each quick repeat: every command (while the sound
// setting is on) plays `clip` at the source's pitch, then multiplies the pitch by `pitchStep`
// (kept within `minPitch`..`maxPitch`); `resetDelay` seconds of real time without a command
// bring the pitch back to 1. With the setting off a command does nothing at all. Disabling or
// destroying the binding drops the pending reset and puts the pitch back to 1.
#include <memory>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ABindingCommand.h"
#include "Core/Settings/Bool/ScriptableBool.h"
#include "engine/Audio/AudioClip.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Core::MVVM::Bindings::Sounds {

class BindSoundOneShotAccumulative : public ABindingCommand<> {
public:
    engine::Ref<Settings::Bool::ScriptableBool> soundActive;
    engine::Ref<engine::AudioClip> clip;
    float pitchStep = 1.05f;
    float resetDelay = 1;
    float minPitch = 0.5f;
    float maxPitch = 2;

    void Fields(engine::FieldVisitor& v) override;
    void OnCommand() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<EZTween::EZQueue> _ez;
};

}  // namespace Core::MVVM::Bindings::Sounds
