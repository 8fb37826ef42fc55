#pragma once
// Writes the Text of its own object right to left while the selected language is one of
// `rtlLanguages`. The selection is read once per frame; the label changes only when it differs
// from the last one seen (initially none, which is in no group: left to right).
#include "Core/Locale/LocaleGroup.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Localization/Locale.h"
#include "engine/Object.h"

namespace Core::Locale {

class LocalizeLabelRtl : public MVVM::ZelBehaviour {
public:
    engine::Ref<LocaleGroup> rtlLanguages;
    MVVM::ObservableData<engine::Locale> locale;

    void Fields(engine::FieldVisitor& v) override {
        MVVM::ZelBehaviour::Fields(v);
        v.Field("rtlLanguages", rtlLanguages);
    }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnChanged(const engine::Locale& selected);
};

}  // namespace Core::Locale
