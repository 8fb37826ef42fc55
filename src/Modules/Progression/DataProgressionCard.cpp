/*
 * Finds a card's next price step from its node's level and asks the inventory whether it can be
 * paid; the tab asset that holds the cards is registered here too.
 */
#include "Modules/Progression/DataProgressionCard.h"

#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Progression/DataProgressionTab.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::Progression::DataProgressionTab, "DataProgressionTab");

namespace Modules::Progression {

Looting::ServiceInventory& DataProgressionCard::Inventory() { return *Looting::ServiceInventory::Container.Resolve(); }

const NodeLevelInfo* DataProgressionCard::NextUpgrade() const {
    if (!node) return nullptr;
    const int32_t level = node->Progress.Value();
    // With three steps, level 2 gives the last one and level 3 gives none.
    if (level < 0 || static_cast<size_t>(level) >= upgrades.size()) return nullptr;
    return &upgrades[static_cast<size_t>(level)];
}

bool DataProgressionCard::CanUpgradeNow() const {
    // This also rules out a card without a node.
    if (!IsUnlocked()) return false;
    const NodeLevelInfo* next = NextUpgrade();
    if (!next) return false;
    _priceBuffer.clear();
    for (const PriceEntry& line : next->price) _priceBuffer.emplace_back(line.currency, line.amount.Value());
    return Inventory().CanPay(_priceBuffer);
}

}  // namespace Modules::Progression
