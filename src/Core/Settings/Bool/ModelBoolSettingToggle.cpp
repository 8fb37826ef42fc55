/*
 * Links the toggle's Value and its setting with one listener in each direction. Awake attaches
 * both, and OnDestroy takes back the one the asset holds.
 */
#include "Core/Settings/Bool/ModelBoolSettingToggle.h"

#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::Settings::Bool::ModelBoolSettingToggle, "ModelBoolSettingToggle");

namespace Core::Settings::Bool {

void ModelBoolSettingToggle::Awake() {
    ScriptableBool* asset = setting.Get();
    if (!asset) {
        engine::Log::Warning("ModelBoolSettingToggle has no setting; its Value is not stored", &gameObject());
        return;
    }
    _connected = asset;
    asset->Observable.AddListener<&ModelBoolSettingToggle::OnSetting>(this);  // Value takes the setting's value
    // Attached second, when Value already equals the setting, so the default false is not written
    // over a stored true.
    Value.AddListener<&ModelBoolSettingToggle::OnToggled>(this);
}

void ModelBoolSettingToggle::OnDestroy() {
    // Uses the asset remembered by Awake, so a later change of `setting` cannot leave the listener
    // behind.
    if (ScriptableBool* asset = _connected.Get())
        asset->Observable.RemoveListener<&ModelBoolSettingToggle::OnSetting>(this);
}

void ModelBoolSettingToggle::OnToggled(const bool& value) {
    if (ScriptableBool* asset = _connected.Get()) asset->Observable.SetValue(value);
}

}  // namespace Core::Settings::Bool
