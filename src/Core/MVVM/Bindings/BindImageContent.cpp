/*
 * Hands each bound sprite reference to the Image untested, so an empty reference also replaces the
 * sprite shown before.
 */
#include "Core/MVVM/Bindings/BindImageContent.h"

#include "engine/TypeRegistry.h"
#include "engine/UI/Image.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindImageContent, "BindImageContent");

namespace Core::MVVM::Bindings {

void BindImageContent::OnValue(const engine::Ref<engine::Sprite>& value) { ResolveComponent<engine::Image>(true)->sprite = value; }

}  // namespace Core::MVVM::Bindings
