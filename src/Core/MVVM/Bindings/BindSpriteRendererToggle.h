#pragma once
// Shows `onTrue` or `onFalse` on the sprite renderer of its own object. The component is added when missing.
#include "Core/MVVM/ABindingData.h"
#include "engine/Rendering/Sprite.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings {

class BindSpriteRendererToggle : public ABindingData<bool> {
public:
    engine::Ref<engine::Sprite> onTrue;
    engine::Ref<engine::Sprite> onFalse;

    void Fields(engine::FieldVisitor& v) override {
        ABindingData::Fields(v);
        v.Field("onTrue", onTrue);
        v.Field("onFalse", onFalse);
    }
    void OnValue(const bool& value) override;
};

}  // namespace Core::MVVM::Bindings
