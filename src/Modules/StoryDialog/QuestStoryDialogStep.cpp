/*
 * Ties a quest step to the shared story dialog: entering passes the step and its data to the
 * window, leaving hides it again. The dialog calls back ApplyReward and then completes the step.
 */
#include "Modules/StoryDialog/QuestStoryDialogStep.h"

#include "Modules/Looting/ServiceInventory.h"
#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::StoryDialog::QuestStoryDialogStep, "QuestStoryDialogStep");

namespace Modules::StoryDialog {

void QuestStoryDialogStep::Fields(engine::FieldVisitor& v) {
    AQuest::Fields(v);
    v.Field("window", window);
    v.Field("data", data);
}

void QuestStoryDialogStep::Awake() {
    // The negated comparison refuses NaN along with 0 and negative rates, before the base class
    // wakes.
    if (!(data.messageCps > 0))
        throw engine::ContentError("QuestStoryDialogStep on " + gameObject().name(), "/fields/data/messageCps", "the typing rate must be above 0");
    AQuest::Awake();
}

void QuestStoryDialogStep::OnDestroy() {
    // Done before the base teardown, while the step can still identify itself to the dialog as its
    // owner.
    if (Visible.Value() && window) window->Hide(*this);
    AQuest::OnDestroy();
}

void QuestStoryDialogStep::OnEnter() {
    if (window) window->Show(*this, data);
}

void QuestStoryDialogStep::OnExit() {
    if (window) window->Hide(*this);
}

void QuestStoryDialogStep::ApplyReward() {
    if (!data.rewardCurrency) return;
    Looting::ServiceInventory::Container.Resolve()->Receive(*data.rewardCurrency, data.rewardAmount, Looting::LootTransactionReason::Progression);
}

}  // namespace Modules::StoryDialog
