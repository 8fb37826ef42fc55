#pragma once
// One card of the upgrade window: the node it buys, its texts and icon, one price step per level
// (step i takes the node from level i to i + 1) and, per level, whether an advert may pay.
#include <string_view>
#include <vector>

#include "Modules/Looting/LootEntry.h"
#include "Modules/Progression/NodeLevelInfo.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::Looting {
class ServiceInventory;
}

namespace Modules::Progression {

struct DataProgressionCard {
    engine::Ref<engine::Sprite> icon;
    engine::LocalizedString title;
    engine::LocalizedString description;
    engine::Ref<ProgressionNode> node;
    std::vector<char> allowRewarded;  // per level; the last entry serves the levels beyond
    std::vector<NodeLevelInfo> upgrades;

    void Fields(engine::FieldVisitor& v) {
        v.Field("icon", icon);
        v.Field("title", title);
        v.Field("description", description);
        v.Field("node", node);
        FlagsField(v, "allowRewarded", allowRewarded);
        v.Field("upgrades", upgrades);
    }

    // Required at each use.
    static Looting::ServiceInventory& Inventory();

    bool IsUnlocked() const { return node && node->Unlocked.Value(); }
    // The step at the node's level; none past the list (or without a node).
    const NodeLevelInfo* NextUpgrade() const;
    // Unlocked, with a next step the wallet covers now. The price is composed into a buffer the
    // card keeps, so asking every frame allocates nothing once it has held the price.
    bool CanUpgradeNow() const;

    // A list of flags, authored as JSON booleans.
    static void FlagsField(engine::FieldVisitor& v, std::string_view name, std::vector<char>& flags) {
        size_t size = flags.size();
        if (!v.BeginList(name, size)) return;
        flags.resize(size);
        for (char& flag : flags) {
            bool value = flag != 0;
            v.Field(std::string_view{}, value);
            flag = value ? 1 : 0;
        }
        v.EndList();
    }

private:
    mutable std::vector<Looting::LootEntry> _priceBuffer;
};

}  // namespace Modules::Progression
