#pragma once
// The reward of one player level: a restaurant it unlocks (or none), the skins of the two cards
// and the first card's loot (the second card's is that loot multiplied by the ceremony).
#include <vector>

#include "Modules/LevelsMap/CafeData.h"
#include "Modules/Looting/LootEntry.h"
#include "Modules/SkinSelector/SkinDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::NewLevelUI {

struct LevelRewardsCardSettings {
    engine::Ref<LevelsMap::CafeData> _cafeData;
    engine::Ref<SkinDefinition> _firstCardSkin;
    engine::Ref<SkinDefinition> _secondCardSkin;
    std::vector<Looting::LootEntry> _reward;

    LevelsMap::CafeData* CafeData() const { return _cafeData.Get(); }
    SkinDefinition* FirstCardSkin() const { return _firstCardSkin.Get(); }
    SkinDefinition* SecondCardSkin() const { return _secondCardSkin.Get(); }
    const std::vector<Looting::LootEntry>& Reward() const { return _reward; }

    void Fields(engine::FieldVisitor& v) {
        v.Field("_cafeData", _cafeData);
        v.Field("_firstCardSkin", _firstCardSkin);
        v.Field("_secondCardSkin", _secondCardSkin);
        v.Field("_reward", _reward);
    }
};

}  // namespace Modules::NewLevelUI
