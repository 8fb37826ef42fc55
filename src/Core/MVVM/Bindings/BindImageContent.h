#pragma once
// Shows the bound sprite in the Image on its own object. The component is added when missing.
#include "Core/MVVM/ABindingData.h"
#include "engine/Rendering/Sprite.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings {

class BindImageContent : public ABindingData<engine::Ref<engine::Sprite>> {
public:
    void OnValue(const engine::Ref<engine::Sprite>& value) override;
};

}  // namespace Core::MVVM::Bindings
