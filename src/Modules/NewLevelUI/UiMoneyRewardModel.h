#pragma once
// One loot label of a reward card: shown or not, and the loot entry it shows.
#include <optional>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Looting/LootEntry.h"

namespace Modules::NewLevelUI {

class UiMoneyRewardModel : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableData<bool> Visible{false};
    Core::MVVM::ObservableData<std::optional<Looting::LootEntry>> LootData;

    void Properties(Core::MVVM::PropertyVisitor& v) override;
};

}  // namespace Modules::NewLevelUI
