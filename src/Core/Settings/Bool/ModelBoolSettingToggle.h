#pragma once
// The view model of a settings-screen toggle: bindings under it bind the property "Value", the
// on/off state of its ScriptableBool asset.
//
// Value is the toggle's own observable, kept equal to the asset's Observable both ways from
// Awake on: a change of the setting shows in Value, a write to Value (the player switching the
// toggle) goes to the setting, which stores it at once. The toggle lists only what it owns, so a
// binding never holds an observable of an asset that may go first (content replaced, or an asset
// made in code). Without an asset, Value stays false and unconnected (warned when created).
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Core/Settings/Bool/ScriptableBool.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Core::Settings::Bool {

class ModelBoolSettingToggle : public MVVM::AViewModel {
public:
    engine::Ref<ScriptableBool> setting;
    MVVM::ObservableData<bool> Value{false};

    void Fields(engine::FieldVisitor& v) override {
        MVVM::AViewModel::Fields(v);
        v.Field("setting", setting);
    }

    void Properties(MVVM::PropertyVisitor& v) override {
        MVVM::AViewModel::Properties(v);
        v.Property("Value", Value);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSetting(const bool& value) { Value.SetValue(value); }
    void OnToggled(const bool& value);

    engine::Ref<ScriptableBool> _connected;
};

}  // namespace Core::Settings::Bool
