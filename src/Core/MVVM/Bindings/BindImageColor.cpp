/*
 * Replaces the Image's whole colour, alpha included, with each bound value; an Image is added when
 * missing.
 */
#include "Core/MVVM/Bindings/BindImageColor.h"

#include "engine/TypeRegistry.h"
#include "engine/UI/Image.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindImageColor, "BindImageColor");

namespace Core::MVVM::Bindings {

void BindImageColor::OnValue(const glm::vec4& value) { ResolveComponent<engine::Image>(true)->color = value; }

}  // namespace Core::MVVM::Bindings
