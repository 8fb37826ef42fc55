/*
 * Overwrites the sprite renderer's colour, alpha included, with each bound value; nothing is
 * blended with the earlier colour.
 */
#include "Core/MVVM/Bindings/BindSpriteColor.h"

#include "engine/TypeRegistry.h"
#include "engine/Rendering/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindSpriteColor, "BindSpriteColor");

namespace Core::MVVM::Bindings {

void BindSpriteColor::OnValue(const glm::vec4& value) { ResolveComponent<engine::SpriteRenderer>(true)->color = value; }

}  // namespace Core::MVVM::Bindings
