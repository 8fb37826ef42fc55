/*
 * Polls the selected locale each frame and stores a changed one in the observable, whose listener
 * OnChanged then sets the label's direction. Awake adds that listener and OnDestroy removes it.
 */
#include "Core/Locale/LocalizeLabelRtl.h"

#include "engine/Localization/LocalizationSettings.h"
#include "engine/TypeRegistry.h"
#include "engine/UI/Text.h"

ENGINE_REGISTER_COMPONENT(Core::Locale::LocalizeLabelRtl, "LocalizeLabelRtl");

namespace Core::Locale {

void LocalizeLabelRtl::Awake() { locale.AddListener<&LocalizeLabelRtl::OnChanged>(this); }

void LocalizeLabelRtl::Update() {
    const engine::Locale& selected = engine::LocalizationSettings::Current().selectedLocale();
    if (locale.Value() == selected) return;  // no copy in the steady state
    locale.SetValue(selected);
}

void LocalizeLabelRtl::OnDestroy() { locale.RemoveListener<&LocalizeLabelRtl::OnChanged>(this); }

void LocalizeLabelRtl::OnChanged(const engine::Locale& selected) {
    // Without a group the && yields false before Contains is reached, so the label runs left to
    // right.
    const LocaleGroup* group = rtlLanguages.Get();
    if (engine::Text* label = ResolveComponent<engine::Text>(false))
        label->isRightToLeftText = group && group->Contains(selected);
}

}  // namespace Core::Locale
