/*
 * Colours the sprite renderer with the gradient's colour at the bound number, which is passed on
 * unclamped; a missing renderer is added first.
 */
#include "Core/MVVM/Bindings/BindSpriteRendererColorGradient.h"

#include "engine/TypeRegistry.h"
#include "engine/Rendering/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindSpriteRendererColorGradient, "BindSpriteRendererColorGradient");

namespace Core::MVVM::Bindings {

void BindSpriteRendererColorGradient::OnValue(const float& value) { ResolveComponent<engine::SpriteRenderer>(true)->color = gradient.Evaluate(value); }

}  // namespace Core::MVVM::Bindings
