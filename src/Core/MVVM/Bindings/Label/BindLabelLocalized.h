#pragma once
// Shows a localised text in the Text of its own object: each value is the entry to follow; its
// translation, formatted into `mask`, is written at once and again after every change of
// language. A new entry replaces the followed one (the old one stops writing); an empty entry
// stops following and leaves the label as it is. Destroying the binding stops following.
#include <string>

#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/UI/Text.h"

namespace Core::MVVM::Bindings::Label {

class BindLabelLocalized : public ABindingData<engine::LocalizedString> {
public:
    std::string mask = "{0}";

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const engine::LocalizedString& value) override;
    void OnDestroy() override;

    // The entry followed now; empty when none.
    const engine::LocalizedString& Value() const { return _value; }

private:
    void OnText(const std::string& text);

    engine::LocalizedString _value;
};

}  // namespace Core::MVVM::Bindings::Label
