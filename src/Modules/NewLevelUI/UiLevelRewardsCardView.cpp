/*
 * Draws the face of a reward card. One of the Set...View methods fills the texts and icon of a
 * look and leaves only that look's object active; UpdateRewardView then spreads the loot over the
 * label models. The labels are not drawn here: they are driven through their models' LootData and
 * Visible.
 */
#include "Modules/NewLevelUI/UiLevelRewardsCardView.h"

#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::NewLevelUI::UiLevelRewardsCardView, "UiLevelRewardsCardView");

namespace Modules::NewLevelUI {

void UiLevelRewardsCardView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_cafeIcon", _cafeIcon);
    v.Field("_cafeTitle", _cafeTitle);
    v.Field("_clothIcon", _clothIcon);
    v.Field("_clothTitle", _clothTitle);
    v.Field("_clothDescription", _clothDescription);
    v.Field("_restaurantView", _restaurantView);
    v.Field("_clothView", _clothView);
    v.Field("_moneyView", _moneyView);
    v.Field("_mainRewardModel", _mainRewardModel);
    v.Field("_moneyRewardModels", _moneyRewardModels);
}

// Compares each look object with the wanted one, so switching looks needs no memory of the
// previous one. A null look turns off those that exist.
void UiLevelRewardsCardView::ShowOnly(engine::GameObject* look) {
    for (engine::GameObject* view : {_restaurantView.Get(), _clothView.Get(), _moneyView.Get()})
        if (view) view->SetActive(view == look);
}

void UiLevelRewardsCardView::SetRestaurantView(const std::string& title, engine::Sprite* icon) {
    if (engine::Image* image = _cafeIcon.Get()) image->sprite = icon;
    if (engine::Text* label = _cafeTitle.Get()) label->SetText(title);
    ShowOnly(_restaurantView.Get());
}

void UiLevelRewardsCardView::SetClothView(const std::string& title, engine::Sprite* icon,
                                          const std::string& description) {
    if (engine::Image* image = _clothIcon.Get()) image->sprite = icon;
    if (engine::Text* label = _clothTitle.Get()) label->SetText(title);
    if (engine::Text* label = _clothDescription.Get()) label->SetText(description);
    ShowOnly(_clothView.Get());
}

void UiLevelRewardsCardView::SetMoneyView() { ShowOnly(_moneyView.Get()); }

void UiLevelRewardsCardView::HideRewardModels() {
    for (const engine::Ref<UiMoneyRewardModel>& model : _moneyRewardModels)
        if (UiMoneyRewardModel* m = model.Get()) m->Visible.SetValue(false);
}

void UiLevelRewardsCardView::UpdateRewardView(std::span<const Looting::LootEntry> lootEntries,
                                              LevelRewardsCardViewType viewType) {
    // Clears the row before filling it. Without this, going from three entries to one would leave
    // old labels on show.
    HideRewardModels();
    // With three entries and a row of two labels, the money look puts entry 0 on the large label
    // and entry 1 on label 1, while entry 2 finds no label and is skipped. Label 0 stays hidden
    // then.
    size_t first = 0;  // the entry that goes to row label `first`
    if (viewType == LevelRewardsCardViewType::OnlyMoney) {
        if (lootEntries.empty()) return;
        if (UiMoneyRewardModel* main = _mainRewardModel.Get()) SetupRewardDisplayModel(*main, lootEntries[0]);
        first = 1;
    }
    for (size_t i = first; i < lootEntries.size(); ++i) {
        // A label can be missing because the row is too short or because its slot is empty. Both
        // cases skip just this entry, and the loop goes on to the later ones.
        UiMoneyRewardModel* model = i < _moneyRewardModels.size() ? _moneyRewardModels[i].Get() : nullptr;
        if (!model) {
            if (!_warnedRow)
                engine::Log::Warning("UiLevelRewardsCardView " + gameObject().name() + ": no loot label " +
                                         std::to_string(i) + " for the card's entry; add labels to _moneyRewardModels",
                                     this);
            _warnedRow = true;
            continue;
        }
        SetupRewardDisplayModel(*model, lootEntries[i]);
    }
}

void UiLevelRewardsCardView::SetupRewardDisplayModel(UiMoneyRewardModel& rewardModel, const Looting::LootEntry& lootEntry) {
    // The entry goes in before Visible is raised, so a label that is already listening is filled
    // before its object is activated.
    rewardModel.LootData.SetValue(lootEntry);
    rewardModel.Visible.SetValue(true);
}

}  // namespace Modules::NewLevelUI
