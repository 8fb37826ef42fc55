#pragma once
// Shows the bound sprite on the sprite renderer of its own object. The component is added when missing.
#include "Core/MVVM/ABindingData.h"
#include "engine/Rendering/Sprite.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings {

class BindSpriteRendererContent : public ABindingData<engine::Ref<engine::Sprite>> {
public:
    void OnValue(const engine::Ref<engine::Sprite>& value) override;
};

}  // namespace Core::MVVM::Bindings
