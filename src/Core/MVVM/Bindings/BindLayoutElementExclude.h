#pragma once
// Takes its own object out of its parent's layout while the value differs from `invert`,
// through the LayoutElement on the object (added when missing).
#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings {

class BindLayoutElementExclude : public ABindingData<bool> {
public:
    bool invert = false;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const bool& value) override;
};

}  // namespace Core::MVVM::Bindings
