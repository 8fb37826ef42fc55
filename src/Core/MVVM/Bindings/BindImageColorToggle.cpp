/*
 * Picks one of two Image colours by the bound bool; while both keep their white default, the value
 * makes no difference.
 */
#include "Core/MVVM/Bindings/BindImageColorToggle.h"

#include "engine/TypeRegistry.h"
#include "engine/UI/Image.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindImageColorToggle, "BindImageColorToggle");

namespace Core::MVVM::Bindings {

void BindImageColorToggle::OnValue(const bool& value) { ResolveComponent<engine::Image>(true)->color = value ? onTrue : onFalse; }

}  // namespace Core::MVVM::Bindings
