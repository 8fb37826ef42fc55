/*
 * Enables or disables the canvas parts of its object together, using the canvas's own state to
 * tell whether there is work to do.
 */
#include "Core/MVVM/Bindings/BindCanvas.h"

#include "engine/TypeRegistry.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/GraphicRaycaster.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindCanvas, "BindCanvas");

namespace Core::MVVM::Bindings {

void BindCanvas::OnValue(const bool& value) {
    const bool on = value != invert;
    engine::Canvas* canvas = ResolveComponent<engine::Canvas>(true);
    // Only the canvas is compared; when it already matches, the other parts are not examined.
    if (canvas->enabled() == on) return;
    canvas->SetEnabled(on);
    ResolveComponent<engine::CanvasGroup>(true)->SetEnabled(on);
    ResolveComponent<engine::CanvasScaler>(true)->SetEnabled(on);
    if (auto* raycaster = ResolveComponent<engine::GraphicRaycaster>(false)) raycaster->SetEnabled(on);
}

}  // namespace Core::MVVM::Bindings
