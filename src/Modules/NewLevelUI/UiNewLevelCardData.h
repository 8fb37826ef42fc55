#pragma once
// What one reward card shows: a restaurant, a skin and loot, each optional. Built once and
// shared read-only (cards hold it as std::shared_ptr<const UiNewLevelCardData>).
#include <memory>
#include <utility>
#include <vector>

#include "Modules/LevelsMap/CafeData.h"
#include "Modules/Looting/LootEntry.h"
#include "Modules/SkinSelector/SkinDefinition.h"
#include "engine/Object.h"

namespace Modules::NewLevelUI {

class UiNewLevelCardData {
public:
    UiNewLevelCardData(engine::Ref<LevelsMap::CafeData> cafeData, engine::Ref<SkinDefinition> skinDefinition,
                       std::vector<Looting::LootEntry> lootEntries)
        : CafeData(std::move(cafeData)), SkinDefinition(std::move(skinDefinition)), LootEntries(std::move(lootEntries)) {}

    const engine::Ref<LevelsMap::CafeData> CafeData;
    const engine::Ref<::SkinDefinition> SkinDefinition;
    const std::vector<Looting::LootEntry> LootEntries;
};

using CardDataPtr = std::shared_ptr<const UiNewLevelCardData>;

}  // namespace Modules::NewLevelUI
