/*
 * Chooses between two sprites for the sprite renderer by the bound bool; an unset choice is
 * written too, replacing the sprite before it.
 */
#include "Core/MVVM/Bindings/BindSpriteRendererToggle.h"

#include "engine/TypeRegistry.h"
#include "engine/Rendering/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindSpriteRendererToggle, "BindSpriteRendererToggle");

namespace Core::MVVM::Bindings {

void BindSpriteRendererToggle::OnValue(const bool& value) { ResolveComponent<engine::SpriteRenderer>(true)->sprite = value ? onTrue : onFalse; }

}  // namespace Core::MVVM::Bindings
