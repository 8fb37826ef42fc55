/*
 * Works as a tinted button whose click emits the bound command with an authored integer, so
 * several elements can share one command and differ by argument.
 */
#include "Core/MVVM/Bindings/BindImageClickArgInt.h"

#include "engine/TypeRegistry.h"
#include "engine/UI/Graphic.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindImageClickArgInt, "BindImageClickArgInt");

namespace Core::MVVM::Bindings {

void BindImageClickArgInt::OnPointerDown(engine::PointerEventData&) {
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->canvasRendererColor = {0.5f, 0.5f, 0.5f, 1.0f};
}

void BindImageClickArgInt::OnPointerUp(engine::PointerEventData&) {
    // White restores the untinted look, whether or not a click follows.
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->canvasRendererColor = {1.0f, 1.0f, 1.0f, 1.0f};
}

void BindImageClickArgInt::OnPointerClick(engine::PointerEventData&) {
    // arg is read at the click, so a change made before it takes effect. Without a command nothing
    // is emitted.
    if (ObservableCommand<int32_t>* command = Command()) command->Emit(arg);
}

}  // namespace Core::MVVM::Bindings
