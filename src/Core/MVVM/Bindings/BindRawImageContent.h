#pragma once
// Shows the bound texture in the RawImage on its own object. The component is added when missing.
#include "Core/MVVM/ABindingData.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Core::MVVM::Bindings {

class BindRawImageContent : public ABindingData<engine::Ref<engine::Sprite>> {
public:
    void OnValue(const engine::Ref<engine::Sprite>& value) override;
};

}  // namespace Core::MVVM::Bindings
