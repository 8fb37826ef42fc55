#pragma once
// A group of upgrade cards under one header of the upgrade window.
#include <vector>

#include <glm/vec4.hpp>

#include "Modules/Progression/DataProgressionCard.h"
#include "engine/FieldVisitor.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::Progression {

struct DataProgressionCardGroup {
    bool headerVisible = false;
    engine::LocalizedString title;
    glm::vec4 headerColor{0.0f};
    engine::Ref<engine::Sprite> texture;
    std::vector<DataProgressionCard> cards;

    void Fields(engine::FieldVisitor& v) {
        v.Field("headerVisible", headerVisible);
        v.Field("title", title);
        v.Field("headerColor", headerColor);
        v.Field("texture", texture);
        v.Field("cards", cards);
    }

    // At least one card is unlocked.
    bool IsUnlocked() const {
        for (const DataProgressionCard& card : cards)
            if (card.IsUnlocked()) return true;
        return false;
    }
};

}  // namespace Modules::Progression
