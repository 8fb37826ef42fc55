/*
 * Tints the graphic while the pointer is down and emits the bound command on a click.
 */
#include "Core/MVVM/Bindings/BindImageClick.h"

#include "engine/TypeRegistry.h"
#include "engine/UI/Graphic.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindImageClick, "BindImageClick");

namespace Core::MVVM::Bindings {

void BindImageClick::OnPointerDown(engine::PointerEventData&) {
    // The tint is optional: an element without a Graphic still gets its clicks.
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->canvasRendererColor = {0.5f, 0.5f, 0.5f, 1.0f};
}

void BindImageClick::OnPointerUp(engine::PointerEventData&) {
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->canvasRendererColor = {1.0f, 1.0f, 1.0f, 1.0f};
}

void BindImageClick::OnPointerClick(engine::PointerEventData&) {
    // Without a bound command the click does nothing.
    if (ObservableCommand<>* command = Command()) command->Emit();
}

}  // namespace Core::MVVM::Bindings
