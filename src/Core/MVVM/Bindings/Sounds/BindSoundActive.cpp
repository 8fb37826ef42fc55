#include "Core/MVVM/Bindings/Sounds/BindSoundActive.h"

#include "engine/Audio/AudioSource.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Sounds::BindSoundActive, "BindSoundActive");

namespace Core::MVVM::Bindings::Sounds {

void BindSoundActive::Fields(engine::FieldVisitor& v) {
    ABindingData<bool>::Fields(v);
    v.Field("musicActive", musicActive);
}

void BindSoundActive::OnValue(const bool& value) {
    _value = value;
    Apply();
}

void BindSoundActive::OnEnable() {
    if (Settings::Bool::ScriptableBool* setting = musicActive.Get()) {
        _followed = setting;
        setting->Observable.AddListener<&BindSoundActive::OnSetting>(this);
    }
}

void BindSoundActive::OnDisable() {
    if (Settings::Bool::ScriptableBool* setting = _followed.Get())
        setting->Observable.RemoveListener<&BindSoundActive::OnSetting>(this);
    _followed.Reset();
}

void BindSoundActive::OnSetting(const bool&) { Apply(); }

void BindSoundActive::Apply() {
    const Settings::Bool::ScriptableBool* music = musicActive.Get();
    const bool setting = music ? music->Observable.Value() : true;
    ResolveComponent<engine::AudioSource>(true)->mute = !(_value && setting);
}

}  // namespace Core::MVVM::Bindings::Sounds
