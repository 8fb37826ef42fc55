#pragma once
// What one story dialog shows: two optional speakers, the message typed at `messageCps`
// characters per second, the button's text and an optional currency reward.
#include <cstdint>

#include "Modules/Looting/LootableDefinition.h"
#include "Modules/StoryDialog/StoryDialogAgent.h"
#include "engine/FieldVisitor.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Object.h"

namespace Modules::StoryDialog {

struct StoryDialogData {
    engine::Ref<StoryDialogAgent> agentLeft;
    engine::Ref<StoryDialogAgent> agentRight;
    engine::LocalizedString messageText;
    // Characters (code points) per second [> 0].
    float messageCps = 30;
    engine::LocalizedString buttonText;
    engine::Ref<Looting::LootableDefinition> rewardCurrency;
    int32_t rewardAmount = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("agentLeft", agentLeft);
        v.Field("agentRight", agentRight);
        v.Field("messageText", messageText);
        v.Field("messageCps", messageCps);
        v.Field("buttonText", buttonText);
        v.Field("rewardCurrency", rewardCurrency);
        v.Field("rewardAmount", rewardAmount);
    }
};

}  // namespace Modules::StoryDialog
