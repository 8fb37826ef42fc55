#pragma once
// One restaurant as designer data: its name and picture, the player level printed while it is
// locked, the level index the scene manager loads for it, its prestige node (star level), the
// node read by the store's rewards, and its passive income per prestige level (row k serves
// prestige k + 1; prestige 0 reads row 0 too, a prestige past the table its last row).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Modules/LevelsMap/PassiveIncomeData.h"
#include "Modules/Looting/LootableDefinition.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/Asset.h"
#include "engine/FieldVisitor.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::LevelsMap {

class CafeData : public engine::Asset {
public:
    engine::LocalizedString _name;
    engine::Ref<engine::Sprite> _icon;
    int32_t _requiredLevel = 0;
    int32_t _levelIndex = 0;
    engine::Ref<Progression::ProgressionNode> _prestigeNode;
    engine::Ref<Progression::ProgressionNode> _rewardLevelNode;
    std::vector<PassiveIncomeData> _passiveIncomeLevels;

    void Fields(engine::FieldVisitor& v) override;
    // A restaurant needs a table (each row paying a currency at a finite rate above 0, with a
    // capacity above 0 and 0 <= minGet <= capacity) and a prestige node.
    void Validate(const std::filesystem::path& contentDirectory) override;

    // The name in the selected language.
    std::string Name() const { return _name.GetLocalizedString(); }
    engine::Sprite* Icon() const { return _icon.Get(); }
    int32_t RequiredLevel() const { return _requiredLevel; }
    int32_t LevelIndex() const { return _levelIndex; }
    Progression::ProgressionNode* PrestigeNode() const { return _prestigeNode.Get(); }
    Progression::ProgressionNode* RewardLevelNode() const { return _rewardLevelNode.Get(); }

    // Row clamp(prestige - 1) of the table; an empty row for an empty table.
    PassiveIncomeData GetPassiveIncomeData() const { return Row(1); }
    // Row clamp(prestige - 2).
    PassiveIncomeData GetPreviousPassiveIncomeData() const { return Row(2); }
    Looting::LootableDefinition* GetCurrencyDefinition() const {
        return GetPassiveIncomeData().currencyDefinition.Get();
    }

private:
    PassiveIncomeData Row(int32_t back) const;
};

}  // namespace Modules::LevelsMap
