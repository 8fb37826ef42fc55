#pragma once
// Draws a reward card's face in one of three looks (a restaurant, a skin, money only), with the
// loot on the labels: the money look puts its first entry on the large label and the rest on
// the row from label 1; the other looks fill the row from label 0. Entries the row has no
// label for are not shown (warned once).
#include <span>
#include <string>
#include <vector>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Looting/LootEntry.h"
#include "Modules/NewLevelUI/LevelRewardsCardViewType.h"
#include "Modules/NewLevelUI/UiMoneyRewardModel.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Modules::NewLevelUI {

class UiLevelRewardsCardView : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::Image> _cafeIcon;
    engine::Ref<engine::Text> _cafeTitle;
    engine::Ref<engine::Image> _clothIcon;
    engine::Ref<engine::Text> _clothTitle;
    engine::Ref<engine::Text> _clothDescription;
    engine::Ref<engine::GameObject> _restaurantView;
    engine::Ref<engine::GameObject> _clothView;
    engine::Ref<engine::GameObject> _moneyView;
    engine::Ref<UiMoneyRewardModel> _mainRewardModel;
    std::vector<engine::Ref<UiMoneyRewardModel>> _moneyRewardModels;

    void Fields(engine::FieldVisitor& v) override;

    void SetRestaurantView(const std::string& title, engine::Sprite* icon);
    void SetClothView(const std::string& title, engine::Sprite* icon, const std::string& description);
    void SetMoneyView();
    void UpdateRewardView(std::span<const Looting::LootEntry> lootEntries, LevelRewardsCardViewType viewType);
    void HideRewardModels();
    static void SetupRewardDisplayModel(UiMoneyRewardModel& rewardModel, const Looting::LootEntry& lootEntry);

private:
    void ShowOnly(engine::GameObject* look);
    bool _warnedRow = false;
};

}  // namespace Modules::NewLevelUI
