/*
 * Holds the parts of a reward card and swaps its two faces by activating one object and
 * deactivating the other; it does not turn the card itself.
 */
#include "Modules/NewLevelUI/UiLevelRewardsCardModel.h"

#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::NewLevelUI::UiLevelRewardsCardModel, "UiLevelRewardsCardModel");

namespace Modules::NewLevelUI {

void UiLevelRewardsCardModel::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_cardTransform", _cardTransform);
    v.Field("_frontSide", _frontSide);
    v.Field("_backSide", _backSide);
    v.Field("_canvasGroup", _canvasGroup);
}

void UiLevelRewardsCardModel::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Data", Data);
}

void UiLevelRewardsCardModel::Awake() {
    if (engine::RectTransform* front = _frontSide.Get())
        front->gameObject().transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // Sets both faces explicitly, so it does not matter which of them was active when the card was
    // created.
    SetBackSide();
}

// The swap is instant. A caller turning the card can make it at 90 degrees, when the card is
// edge-on and the change does not show.
void UiLevelRewardsCardModel::SetFrontSide() {
    if (engine::RectTransform* front = _frontSide.Get()) front->gameObject().SetActive(true);
    if (engine::RectTransform* back = _backSide.Get()) back->gameObject().SetActive(false);
}

void UiLevelRewardsCardModel::SetBackSide() {
    if (engine::RectTransform* front = _frontSide.Get()) front->gameObject().SetActive(false);
    if (engine::RectTransform* back = _backSide.Get()) back->gameObject().SetActive(true);
}

// The ceremony reads and restores the card's position through this element, and checks the result
// for null.
engine::RectTransform* UiLevelRewardsCardModel::CardTransform() {
    if (engine::RectTransform* rect = _cardTransform.Get()) return rect;
    return engine::RectTransform::Of(gameObject());
}

}  // namespace Modules::NewLevelUI
