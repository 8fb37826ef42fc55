/*
 * Keeps a label in step with a localised entry: `OnValue` moves the listener to the new entry, and
 * `OnText` writes each translation it reports.
 */
#include "Core/MVVM/Bindings/Label/BindLabelLocalized.h"

#include "engine/Format.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Label::BindLabelLocalized, "BindLabelLocalized");

namespace Core::MVVM::Bindings::Label {

void BindLabelLocalized::Fields(engine::FieldVisitor& v) {
    ABindingData<engine::LocalizedString>::Fields(v);
    v.Field("mask", mask);
}

void BindLabelLocalized::OnValue(const engine::LocalizedString& value) {
    using Follower = engine::LocalizedString::ChangeListener;
    // Must come before the assignment, while `_value` is still the entry that holds the listener.
    _value.RemoveStringChanged(Follower::Of<&BindLabelLocalized::OnText>(this));
    // The binding follows its own copy: it lives exactly as long as the following.
    _value = value;
    if (!_value.IsEmpty()) _value.AddStringChanged(Follower::Of<&BindLabelLocalized::OnText>(this));
}

void BindLabelLocalized::OnText(const std::string& text) {
    // The Text is looked up at each change, and without one nothing is written.
    if (auto* label = ResolveComponent<engine::Text>(false)) engine::FormatTo(label->text, mask, text);
}

void BindLabelLocalized::OnDestroy() {
    // The listener holds a pointer to this binding, so it must go first.
    _value.RemoveStringChanged(engine::LocalizedString::ChangeListener::Of<&BindLabelLocalized::OnText>(this));
    ABindingData<engine::LocalizedString>::OnDestroy();
}

}  // namespace Core::MVVM::Bindings::Label
