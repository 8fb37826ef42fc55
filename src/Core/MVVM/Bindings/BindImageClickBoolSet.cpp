/*
 * Turns pointer events into a temporary tint and a write of a fixed bool; the tint and the bound
 * data never touch each other.
 */
#include "Core/MVVM/Bindings/BindImageClickBoolSet.h"

#include "engine/TypeRegistry.h"
#include "engine/UI/Graphic.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindImageClickBoolSet, "BindImageClickBoolSet");

namespace Core::MVVM::Bindings {

void BindImageClickBoolSet::OnPointerDown(engine::PointerEventData&) {
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->canvasRendererColor = {0.5f, 0.5f, 0.5f, 1.0f};
}

void BindImageClickBoolSet::OnPointerUp(engine::PointerEventData&) {
    // White is written whatever tint stood before the press, since no earlier colour is
    // remembered.
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->canvasRendererColor = {1.0f, 1.0f, 1.0f, 1.0f};
}

void BindImageClickBoolSet::OnPointerClick(engine::PointerEventData&) {
    // Without bound data the click does nothing.
    if (ObservableData<bool>* data = Data()) data->SetValue(targetValue);
}

}  // namespace Core::MVVM::Bindings
