#pragma once
// Colours the Image on its own object `onTrue` or `onFalse`. The component is added when missing.
#include <glm/glm.hpp>

#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings {

class BindImageColorToggle : public ABindingData<bool> {
public:
    glm::vec4 onTrue{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 onFalse{1.0f, 1.0f, 1.0f, 1.0f};

    void Fields(engine::FieldVisitor& v) override {
        ABindingData::Fields(v);
        v.Field("onTrue", onTrue);
        v.Field("onFalse", onFalse);
    }
    void OnValue(const bool& value) override;
};

}  // namespace Core::MVVM::Bindings
