#pragma once
// Plays `clip` once on the AudioSource of its object (added when missing) on every command,
// over whatever plays, while the player's sound setting is on. Without a setting asset it
// always plays.
#include "Core/MVVM/ABindingCommand.h"
#include "Core/Settings/Bool/ScriptableBool.h"
#include "engine/Audio/AudioClip.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Core::MVVM::Bindings::Sounds {

class BindSoundOneShot : public ABindingCommand<> {
public:
    engine::Ref<Settings::Bool::ScriptableBool> soundActive;
    engine::Ref<engine::AudioClip> clip;

    void Fields(engine::FieldVisitor& v) override;
    void OnCommand() override;
};

}  // namespace Core::MVVM::Bindings::Sounds
