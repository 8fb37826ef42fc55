#pragma once
// Mutes the AudioSource on its object (added when missing) unless both the bound value and the
// player's music setting are on; it never starts or stops the playback itself. It follows the
// setting while enabled. Without a setting asset the value alone decides.
#include "Core/MVVM/ABindingData.h"
#include "Core/Settings/Bool/ScriptableBool.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Core::MVVM::Bindings::Sounds {

class BindSoundActive : public ABindingData<bool> {
public:
    engine::Ref<Settings::Bool::ScriptableBool> musicActive;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const bool& value) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSetting(const bool& value);
    void Apply();

    bool _value = false;
    engine::Ref<Settings::Bool::ScriptableBool> _followed;
};

}  // namespace Core::MVVM::Bindings::Sounds
