/*
 * Writes a loot label's icon and amount; an image or text that is not assigned is skipped.
 */
#include "Modules/NewLevelUI/UiMoneyRewardView.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::NewLevelUI::UiMoneyRewardView, "UiMoneyRewardView");

namespace Modules::NewLevelUI {

void UiMoneyRewardView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_moneyPrefix", _moneyPrefix);
    v.Field("_moneyIcon", _moneyIcon);
    v.Field("_moneyOutput", _moneyOutput);
}

void UiMoneyRewardView::UpdateView(engine::Sprite* icon, int32_t money) {
    // A null icon is assigned as well, so a reused label does not keep the previous currency's
    // picture.
    if (engine::Image* image = _moneyIcon.Get()) image->sprite = icon;
    if (engine::Text* label = _moneyOutput.Get()) label->SetText(_moneyPrefix + std::to_string(money));
}

}  // namespace Modules::NewLevelUI
