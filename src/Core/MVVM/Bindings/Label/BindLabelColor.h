#pragma once
// Sets the colour of the Text on its own object to the value; an object without a Text is left
// alone.
#include <glm/glm.hpp>

#include "Core/MVVM/ABindingData.h"

namespace Core::MVVM::Bindings::Label {

class BindLabelColor : public ABindingData<glm::vec4> {
public:
    void OnValue(const glm::vec4& value) override;
};

}  // namespace Core::MVVM::Bindings::Label
