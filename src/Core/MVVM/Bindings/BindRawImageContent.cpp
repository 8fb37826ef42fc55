/*
 * Shows a bound sprite through a RawImage: the sprite reference itself goes into `texture`, and an
 * empty one is written too.
 */
#include "Core/MVVM/Bindings/BindRawImageContent.h"

#include "engine/TypeRegistry.h"
#include "engine/UI/RawImage.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindRawImageContent, "BindRawImageContent");

namespace Core::MVVM::Bindings {

void BindRawImageContent::OnValue(const engine::Ref<engine::Sprite>& value) {
    ResolveComponent<engine::RawImage>(true)->texture = value;
}

}  // namespace Core::MVVM::Bindings
