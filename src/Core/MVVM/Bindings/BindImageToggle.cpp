/*
 * Swaps the Image's sprite by the bound bool; a sprite left unset is still written, replacing the
 * previous one.
 */
#include "Core/MVVM/Bindings/BindImageToggle.h"

#include "engine/TypeRegistry.h"
#include "engine/UI/Image.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindImageToggle, "BindImageToggle");

namespace Core::MVVM::Bindings {

void BindImageToggle::OnValue(const bool& value) { ResolveComponent<engine::Image>(true)->sprite = value ? onTrue : onFalse; }

}  // namespace Core::MVVM::Bindings
