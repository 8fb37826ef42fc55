/*
 * Ties a quest step to its node's Progress: the listener opens the step at 0 and closes it at 1,
 * while Update runs the rule only in between. Completing takes the indirect way, raising the node
 * and letting the listener do the closing, so a node raised to 1 from elsewhere closes the step
 * too.
 */
#include "Modules/QuestQueue/AQuest.h"

#include <stdexcept>

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/QuestQueue/EventQuestCompleted.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Modules::QuestQueue {

void AQuest::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("sceneNumber", sceneNumber);
    v.Field("nodeStep", nodeStep);
    v.Field("focusCameraAtStart", focusCameraAtStart);
    v.Field("analyticsStep", analyticsStep);
}

void AQuest::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
    v.Property("PreConditionHintVisible", PreConditionHintVisible);
    v.Property("ArrowVisible", ArrowVisible);
    v.Property("FocusCamera", FocusCamera);
}

void AQuest::Awake() {
    if (!nodeStep) {
        engine::Engine::Current().Destroy(this);
        throw std::runtime_error("Progression node missing. Quest destroyed");
    }
    // Runs before listening starts, so a derived quest is set up before its first OnEnter or
    // OnExit.
    OnAwake();
    _listening = true;
    nodeStep->Progress.AddListener<&AQuest::OnNodeLevel>(this);
}

void AQuest::OnDestroy() {
    if (_listening && nodeStep) nodeStep->Progress.RemoveListener<&AQuest::OnNodeLevel>(this);
    _listening = false;
}

// Other levels, such as -1 or 2, change nothing.
void AQuest::OnNodeLevel(const int32_t& level) {
    if (level == 0) {
        Visible.SetValue(true);
        OnEnter();
        if (focusCameraAtStart) FocusCamera.Emit();
    } else if (level == 1) {
        Visible.SetValue(false);
        OnExit();
        ArrowVisible.SetValue(false);
        PreConditionHintVisible.SetValue(false);
        if (analyticsStep >= 0) {
            if (auto analytics = Core::DependencyManagement::ZelLocator::Resolve<Core::Analytics::ServiceZelAnalytics>(true))
                analytics->Send(EventQuestCompleted(sceneNumber, analyticsStep, gameObject().name()));
        }
    }
}

void AQuest::Update() {
    if (Visible.Value()) QuestUpdate();
}

void AQuest::QuestUpdate() {
    const bool ready = IsPreConditionSatisfied();
    // Set before Done is checked: completing hides both, and writing them afterwards would show
    // one again on a closed step.
    ArrowVisible.SetValue(ready);
    PreConditionHintVisible.SetValue(!ready);
    if (Done()) Complete();
}

void AQuest::Complete() {
    if (nodeStep) nodeStep->Upgrade(false);
}

}  // namespace Modules::QuestQueue
