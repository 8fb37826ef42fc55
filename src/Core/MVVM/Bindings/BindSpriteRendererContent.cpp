/*
 * Puts each bound sprite on the sprite renderer, adding the renderer when missing; an empty
 * reference is written like any other.
 */
#include "Core/MVVM/Bindings/BindSpriteRendererContent.h"

#include "engine/TypeRegistry.h"
#include "engine/Rendering/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindSpriteRendererContent, "BindSpriteRendererContent");

namespace Core::MVVM::Bindings {

void BindSpriteRendererContent::OnValue(const engine::Ref<engine::Sprite>& value) { ResolveComponent<engine::SpriteRenderer>(true)->sprite = value; }

}  // namespace Core::MVVM::Bindings
