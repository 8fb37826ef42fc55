/*
 * Passes the bound bool on to a layout group's enabled state.
 */
#include "Core/MVVM/Bindings/BindLayoutGroupEnabled.h"

#include "engine/TypeRegistry.h"
#include "engine/UI/LayoutGroup.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindLayoutGroupEnabled, "BindLayoutGroupEnabled");

namespace Core::MVVM::Bindings {

void BindLayoutGroupEnabled::OnValue(const bool& value) {
    // Passing false adds nothing, so the result can be null and must be tested.
    if (engine::LayoutGroup* group = ResolveComponent<engine::LayoutGroup>(false)) group->SetEnabled(value);
}

}  // namespace Core::MVVM::Bindings
