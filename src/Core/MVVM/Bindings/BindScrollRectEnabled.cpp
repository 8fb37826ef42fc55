/*
 * Passes the bound bool straight to the scroll view's enabled state; adding a missing one means
 * the result needs no null test.
 */
#include "Core/MVVM/Bindings/BindScrollRectEnabled.h"

#include "engine/TypeRegistry.h"
#include "engine/UI/ScrollRect.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindScrollRectEnabled, "BindScrollRectEnabled");

namespace Core::MVVM::Bindings {

void BindScrollRectEnabled::OnValue(const bool& value) {
    ResolveComponent<engine::ScrollRect>(true)->SetEnabled(value);
}

}  // namespace Core::MVVM::Bindings
