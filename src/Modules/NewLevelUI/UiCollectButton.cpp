/*
 * Names the collect button's fields and its Interactable flag for the visitors, and resolves the
 * element the ceremony moves.
 */
#include "Modules/NewLevelUI/UiCollectButton.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::NewLevelUI::UiCollectButton, "UiCollectButton");

namespace Modules::NewLevelUI {

void UiCollectButton::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_isRvButton", _isRvButton);
    v.Field("_rectTransform", _rectTransform);
}

void UiCollectButton::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Interactable", Interactable);
}

// Resolved at each call, so while _rectTransform gives null the caller gets the element of the
// model's own object.
engine::RectTransform* UiCollectButton::Rect() {
    if (engine::RectTransform* rect = _rectTransform.Get()) return rect;
    return engine::RectTransform::Of(gameObject());
}

}  // namespace Modules::NewLevelUI
