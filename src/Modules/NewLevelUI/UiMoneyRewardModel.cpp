/*
 * Publishes the label's Visible flag as a property; LootData is not published here and reaches the
 * view through UiMoneyRewardPresenter.
 */
#include "Modules/NewLevelUI/UiMoneyRewardModel.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::NewLevelUI::UiMoneyRewardModel, "UiMoneyRewardModel");

namespace Modules::NewLevelUI {

void UiMoneyRewardModel::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
}

}  // namespace Modules::NewLevelUI
