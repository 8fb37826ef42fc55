/*
 * Passes the engine button's clicks on as Clicked between OnEnable and OnDisable, and lets a
 * listener of the model switch whether the image takes touches.
 */
#include "Modules/NewLevelUI/UiCollectButtonView.h"

#include "engine/Listener.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::NewLevelUI::UiCollectButtonView, "UiCollectButtonView");

namespace Modules::NewLevelUI {

using ClickListener = engine::Listener<void()>;

void UiCollectButtonView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_image", _image);
    v.Field("_button", _button);
}

void UiCollectButtonView::OnEnable() {
    if (engine::Button* button = _button.Get()) {
        // Remembers the button that got the listener, so OnDisable detaches from that one even if
        // _button has been reassigned in between.
        _listened = button;
        button->AddListener(ClickListener::Of<&UiCollectButtonView::OnClick>(this));
    }
}

void UiCollectButtonView::OnDisable() {
    if (engine::Button* button = _listened.Get()) button->RemoveListener(ClickListener::Of<&UiCollectButtonView::OnClick>(this));
    _listened.Reset();
}

void UiCollectButtonView::SetRaycastTargetActive(const bool& status) {
    if (engine::Image* image = _image.Get()) image->raycastTarget = status;
}

}  // namespace Modules::NewLevelUI
