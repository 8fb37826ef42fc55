#pragma once
// Switches a whole canvas with its input at once: canvas, canvas group, canvas scaler and (when
// the object has one) the raycaster are enabled exactly while the value differs from `invert`.
// A value that changes nothing touches nothing. Missing canvas parts are added.
#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings {

class BindCanvas : public ABindingData<bool> {
public:
    bool invert = false;

    void Fields(engine::FieldVisitor& v) override {
        ABindingData::Fields(v);
        v.Field("invert", invert);
    }
    void OnValue(const bool& value) override;
};

}  // namespace Core::MVVM::Bindings
