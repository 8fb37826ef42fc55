/*
 * Turns a bound number into an Image colour by way of the gradient; the number reaches `Evaluate`
 * as it is, unclamped.
 */
#include "Core/MVVM/Bindings/BindImageColorGradient.h"

#include "engine/TypeRegistry.h"
#include "engine/UI/Image.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindImageColorGradient, "BindImageColorGradient");

namespace Core::MVVM::Bindings {

void BindImageColorGradient::OnValue(const float& value) { ResolveComponent<engine::Image>(true)->color = gradient.Evaluate(value); }

}  // namespace Core::MVVM::Bindings
