/*
 * Listens to the card model's Data while enabled and turns each value into calls on the view:
 * first the look with its texts and icon, then the loot labels laid out for that look.
 */
#include "Modules/NewLevelUI/UiLevelRewardsCardPresenter.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::NewLevelUI::UiLevelRewardsCardPresenter, "UiLevelRewardsCardPresenter");

namespace Modules::NewLevelUI {

void UiLevelRewardsCardPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_model", _model);
    v.Field("_view", _view);
}

void UiLevelRewardsCardPresenter::OnEnable() {
    if (UiLevelRewardsCardModel* model = _model.Get()) {
        _subscribed = model;
        model->Data.AddListener<&UiLevelRewardsCardPresenter::OnConfigChanged>(this);
    }
}

void UiLevelRewardsCardPresenter::OnDisable() {
    if (UiLevelRewardsCardModel* model = _subscribed.Get())
        model->Data.RemoveListener<&UiLevelRewardsCardPresenter::OnConfigChanged>(this);
    _subscribed.Reset();
}

void UiLevelRewardsCardPresenter::OnConfigChanged(const CardDataPtr& cardData) {
    UiLevelRewardsCardView* view = _view.Get();
    // Null data leaves the view untouched, so the card keeps what it showed before.
    if (!cardData || !view) return;
    LevelRewardsCardViewType look = LevelRewardsCardViewType::OnlyMoney;
    // A cafe wins over a skin: data holding both shows the restaurant. With neither, look keeps
    // its OnlyMoney start value, which must match the SetMoneyView call because it decides where
    // entry 0 goes.
    if (const LevelsMap::CafeData* cafe = cardData->CafeData.Get()) {
        view->SetRestaurantView(cafe->Name(), cafe->Icon());
        look = LevelRewardsCardViewType::Restaurant;
    } else if (const SkinDefinition* skin = cardData->SkinDefinition.Get()) {
        view->SetClothView(skin->title.GetLocalizedString(), skin->icon.Get(), skin->description.GetLocalizedString());
        look = LevelRewardsCardViewType::Cloth;
    } else {
        view->SetMoneyView();
    }
    view->UpdateRewardView(cardData->LootEntries, look);
}

}  // namespace Modules::NewLevelUI
