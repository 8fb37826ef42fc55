#pragma once
// Tints the sprite renderer on its own object with the bound colour. The component is added when missing.
#include <glm/glm.hpp>

#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings {

class BindSpriteColor : public ABindingData<glm::vec4> {
public:
    void OnValue(const glm::vec4& value) override;
};

}  // namespace Core::MVVM::Bindings
