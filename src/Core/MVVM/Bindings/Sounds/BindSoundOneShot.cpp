/*
 * A command first passes the setting check, then finds or adds the audio source and plays the clip
 * on it.
 */
#include "Core/MVVM/Bindings/Sounds/BindSoundOneShot.h"

#include "engine/Audio/AudioSource.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Sounds::BindSoundOneShot, "BindSoundOneShot");

namespace Core::MVVM::Bindings::Sounds {

void BindSoundOneShot::Fields(engine::FieldVisitor& v) {
    ABindingCommand<>::Fields(v);
    v.Field("soundActive", soundActive);
    v.Field("clip", clip);
}

void BindSoundOneShot::OnCommand() {
    // The check comes before the source is resolved, so a command with the setting off does not
    // add an AudioSource either.
    if (const Settings::Bool::ScriptableBool* setting = soundActive.Get(); setting && !setting->Observable.Value())
        return;
    ResolveComponent<engine::AudioSource>(true)->PlayOneShot(clip.Get());
}

}  // namespace Core::MVVM::Bindings::Sounds
