#pragma once
// A stored setting: a data asset holding one value the player chooses (music, sound effects,
// haptics, the selected skin) as an observable tied to the preference key "Setting" + guid.
// When the asset is enabled, the stored value (or initialValue when nothing is stored) becomes
// Observable's value, is written back at once, and every later change is stored at once.
//
// The guid is checked when the content loads (SettingGuidRegistry): blank or shared guids are
// content errors. An asset enabled without a guid (made in code) is refused at enable: logged,
// and its Observable stays unconnected. The connection is made once per asset; enabling it
// again after a disable does not connect a second writer.
#include <stdexcept>
#include <string>

#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ObservableUtils.h"
#include "Core/Settings/SettingGuidRegistry.h"
#include "Core/Utils/ScriptableObjectWithGuid.h"
#include "engine/FieldVisitor.h"

namespace Core::Settings {

template <class T>
class ScriptableSetting : public Utils::ScriptableObjectWithGuid {
public:
    static constexpr const char* kKeyPrefix = "Setting";

    T initialValue{};
    MVVM::ObservableData<T> Observable;

    void Fields(engine::FieldVisitor& v) override {
        Utils::ScriptableObjectWithGuid::Fields(v);
        v.Field("initialValue", initialValue);
        SettingGuidRegistry::Claim(*this);
    }

    void OnEnable() override {
        Utils::ScriptableObjectWithGuid::OnEnable();
        SettingGuidRegistry::Release(*this);
        if (_connected) return;
        if (SettingGuidRegistry::IsBlank(guid))
            throw std::logic_error("The setting '" + id() + "' has no guid; it is not stored");
        _connected = true;
        MVVM::ObservableUtils::ConnectPref(Observable, Key(), initialValue);
    }

    std::string Key() const { return kKeyPrefix + guid; }
    bool IsConnected() const { return _connected; }

protected:
    ScriptableSetting() = default;

private:
    bool _connected = false;
};

}  // namespace Core::Settings
