#pragma once
// A quest step that is a story dialog: opening shows the dialog, closing (or the step's
// destruction while shown, as on a level change) hides it. It completes only through the dialog.
#include "Modules/QuestQueue/AQuest.h"
#include "Modules/StoryDialog/StoryDialogData.h"
#include "Modules/StoryDialog/StoryDialogDefinition.h"

namespace Modules::StoryDialog {

class QuestStoryDialogStep : public QuestQueue::AQuest {
public:
    engine::Ref<StoryDialogDefinition> window;
    StoryDialogData data;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    bool Done() override { return false; }
    void OnEnter() override;
    void OnExit() override;

    // The reward currency's rewardAmount, reason Progression; nothing without a currency.
    void ApplyReward();
};

}  // namespace Modules::StoryDialog
