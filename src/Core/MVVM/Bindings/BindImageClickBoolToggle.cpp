/*
 * Tints the graphic while pressed and flips the bound bool on click, keeping no copy of the value
 * itself.
 */
#include "Core/MVVM/Bindings/BindImageClickBoolToggle.h"

#include "engine/TypeRegistry.h"
#include "engine/UI/Graphic.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindImageClickBoolToggle, "BindImageClickBoolToggle");

namespace Core::MVVM::Bindings {

void BindImageClickBoolToggle::OnPointerDown(engine::PointerEventData&) {
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->canvasRendererColor = {0.5f, 0.5f, 0.5f, 1.0f};
}

void BindImageClickBoolToggle::OnPointerUp(engine::PointerEventData&) {
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->canvasRendererColor = {1.0f, 1.0f, 1.0f, 1.0f};
}

void BindImageClickBoolToggle::OnPointerClick(engine::PointerEventData&) {
    // The current value is read at the moment of the click, so changes made elsewhere count: true
    // becomes false, false becomes true.
    if (ObservableData<bool>* data = Data()) data->SetValue(!data->Value());
}

}  // namespace Core::MVVM::Bindings
