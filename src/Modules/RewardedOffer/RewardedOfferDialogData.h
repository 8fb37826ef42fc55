/*
 * Carries one offer's texts, icon and placement to the dialog as a plain value, partly authored as
 * fields and partly filled in at run time.
 */
#pragma once
// What the offer dialog shows for one offer; `Free` is written by the offer before each showing.
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::RewardedOffer {

struct RewardedOfferDialogData {
    engine::LocalizedString title;
    engine::LocalizedString description;
    engine::Ref<engine::Sprite> icon;
    bool showTimeLabel = false;
    std::string placementId;
    bool Free = false;

    RewardedOfferDialogData() = default;
    // Leaves `Free` at false, so an offer that builds its data here, as the money bundle does,
    // shows as not free unless it sets the flag afterwards.
    RewardedOfferDialogData(engine::LocalizedString title_, engine::Ref<engine::Sprite> icon_,
                            engine::LocalizedString description_, bool showTimeLabel_, std::string placementId_)
        : title(std::move(title_)),
          description(std::move(description_)),
          icon(std::move(icon_)),
          showTimeLabel(showTimeLabel_),
          placementId(std::move(placementId_)) {}

    // `Free` is not visited, as it is worked out for a showing and is not authored content.
    void Fields(engine::FieldVisitor& v) {
        v.Field("title", title);
        v.Field("description", description);
        v.Field("icon", icon);
        v.Field("showTimeLabel", showTimeLabel);
        v.Field("placementId", placementId);
    }
};

}  // namespace Modules::RewardedOffer
