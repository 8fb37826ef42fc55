#pragma once
// Colours the Image on its own object with `gradient` at the bound value. The component is added when missing.
#include "Core/MVVM/ABindingData.h"
#include "engine/Gradient.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings {

class BindImageColorGradient : public ABindingData<float> {
public:
    engine::Gradient gradient;

    void Fields(engine::FieldVisitor& v) override {
        ABindingData::Fields(v);
        v.Field("gradient", gradient);
    }
    void OnValue(const float& value) override;
};

}  // namespace Core::MVVM::Bindings
