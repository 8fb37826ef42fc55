/*
 * Copies the bound number into the Image's fill amount without scaling, so 0.25 is stored as 0.25.
 */
#include "Core/MVVM/Bindings/BindImageFill.h"

#include "engine/TypeRegistry.h"
#include "engine/UI/Image.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindImageFill, "BindImageFill");

namespace Core::MVVM::Bindings {

void BindImageFill::OnValue(const float& value) { ResolveComponent<engine::Image>(true)->fillAmount = value; }

}  // namespace Core::MVVM::Bindings
