/*
 * Keeps the label's text equal to the entry's translation by listening to the entry from Awake
 * until OnDestroy.
 */
#include "Core/Locale/LocalizeStaticLabel.h"

#include "engine/TypeRegistry.h"
#include "engine/UI/Text.h"

ENGINE_REGISTER_COMPONENT(Core::Locale::LocalizeStaticLabel, "LocalizeStaticLabel");

namespace Core::Locale {

void LocalizeStaticLabel::Awake() {
    // A listener stands for this method on this object, so removing it before adding leaves one
    // subscription, not two, if it was already there.
    const auto listener = engine::LocalizedString::ChangeListener::Of<&LocalizeStaticLabel::OnString>(this);
    entry.RemoveStringChanged(listener);
    entry.AddStringChanged(listener);  // shows the current translation at once
}

void LocalizeStaticLabel::OnDestroy() {
    entry.RemoveStringChanged(engine::LocalizedString::ChangeListener::Of<&LocalizeStaticLabel::OnString>(this));
}

void LocalizeStaticLabel::OnString(const std::string& text) {
    if (engine::Text* label = ResolveComponent<engine::Text>(false)) label->text = text;
}

}  // namespace Core::Locale
