#pragma once
// One tab of the skin shop: its title (shown as written), icon and skins in display order.
#include <cstdint>
#include <string>
#include <vector>

#include "Modules/SkinSelector/SkinDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

struct DataSkinSelectorTab {
    std::string title;
    engine::Ref<engine::Sprite> icon;
    std::vector<engine::Ref<SkinDefinition>> entries;

    void Fields(engine::FieldVisitor& v) {
        v.Field("title", title);
        v.Field("icon", icon);
        v.Field("entries", entries);
    }

    // The skins of the tab that can be bought now.
    int32_t ComputeNotificationAmount() const {
        int32_t amount = 0;
        for (const engine::Ref<SkinDefinition>& skin : entries)
            if (SkinDefinition* s = skin.Get(); s && s->CanPurchase()) ++amount;
        return amount;
    }
};
