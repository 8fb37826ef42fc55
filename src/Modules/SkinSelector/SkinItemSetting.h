#pragma once
// The worn skin of one slot: a stored text setting whose value is the worn skin's guid (empty when
// none is worn), plus the worn skin object itself. The skins of the slot fill `Skin` from the
// stored value when they are enabled (SkinDefinition), so a new run wears what the last one wore.
//
// Gameplay reads the worn skin's `bonus` at the moment of use: as a factor (Multiplier, 1 with no
// skin) or as an amount added (Addition, 0 with no skin).
#include <string>

#include "Core/MVVM/ObservableData.h"
#include "Core/Settings/ScriptableSetting.h"
#include "engine/Object.h"

class SkinDefinition;

class SkinItemSetting final : public Core::Settings::ScriptableSetting<std::string> {
public:
    Core::MVVM::ObservableData<engine::Ref<SkinDefinition>> Skin;

    float Multiplier() const;
    float Addition() const;
};
