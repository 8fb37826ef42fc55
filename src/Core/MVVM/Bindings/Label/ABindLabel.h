#pragma once
// Writes its value, formatted into `mask` (composite formatting: "{0}" is the value, with any
// format inside the braces), into the Text component on the same object. An object without a
// Text shows nothing. The text is refilled in place, so a label updated every frame does not
// allocate once its text has grown to size.
#include <string>

#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"
#include "engine/Format.h"
#include "engine/UI/Text.h"

namespace Core::MVVM::Bindings::Label {

template <class T>
class ABindLabel : public ABindingData<T> {
public:
    std::string mask = "{0}";

    void Fields(engine::FieldVisitor& v) override {
        ABindingData<T>::Fields(v);
        v.Field("mask", mask);
    }

    engine::Text* Label() { return this->template ResolveComponent<engine::Text>(false); }

    void OnValue(const T& value) override {
        if (engine::Text* label = Label()) engine::FormatTo(label->text, mask, value);
    }

protected:
    ABindLabel() = default;
};

}  // namespace Core::MVVM::Bindings::Label
