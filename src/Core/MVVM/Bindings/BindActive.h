#pragma once
// Shows and hides its own object from a boolean: active while the value differs from `invert`.
// The subscription outlives deactivation (see ABindingData), so a hidden object comes back
// when the value turns; the first value may hide the object during its own creation.
#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings {

class BindActive : public ABindingData<bool> {
public:
    bool invert = false;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const bool& value) override;
};

}  // namespace Core::MVVM::Bindings
