/*
 * Each command that passes the setting check plays the clip, changes the pitch for the next one
 * and restarts the countdown that resets it. The changed pitch is kept on the AudioSource itself,
 * and `_ez` holds the one pending reset.
 */
#include "Core/MVVM/Bindings/Sounds/BindSoundOneShotAccumulative.h"

#include <algorithm>

#include "Core/EZTween/EZ.h"
#include "engine/Audio/AudioSource.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Sounds::BindSoundOneShotAccumulative, "BindSoundOneShotAccumulative");

namespace Core::MVVM::Bindings::Sounds {

void BindSoundOneShotAccumulative::Fields(engine::FieldVisitor& v) {
    ABindingCommand<>::Fields(v);
    v.Field("soundActive", soundActive);
    v.Field("clip", clip);
    v.Field("pitchStep", pitchStep);
    v.Field("resetDelay", resetDelay);
    v.Field("minPitch", minPitch);
    v.Field("maxPitch", maxPitch);
}

void BindSoundOneShotAccumulative::OnCommand() {
    if (const Settings::Bool::ScriptableBool* setting = soundActive.Get(); setting && !setting->Observable.Value())
        return;
    engine::AudioSource& source = *ResolveComponent<engine::AudioSource>(true);
    source.PlayOneShot(clip.Get());
    // The clip was started before this line, so it begins at the pitch left by earlier commands:
    // with the defaults 1, then 1.05, then 1.1025, up to 2.
    source.pitch = std::clamp(source.pitch * pitchStep, minPitch, maxPitch);
    // Without this the older countdown would still reset the pitch in the middle of a quick
    // series.
    if (_ez) _ez->Clear();
    _ez = EZTween::EZ::Spawn();
    const engine::Ref<engine::AudioSource> ref(source);
    _ez->Delay(resetDelay).Call([ref] { ref->pitch = 1; });
}

void BindSoundOneShotAccumulative::OnDisable() {
    // With no reset pending there is no changed pitch to undo, so the source is not touched.
    if (!_ez || !_ez->IsRunning()) return;
    _ez->Clear();
    if (auto* source = ResolveComponent<engine::AudioSource>(false)) source->pitch = 1;
}

void BindSoundOneShotAccumulative::OnDestroy() {
    if (_ez) _ez->Clear();
    ABindingCommand<>::OnDestroy();
}

}  // namespace Core::MVVM::Bindings::Sounds
