/*
 * Watches one progression node and, at the first step value that reaches the end step, stores a
 * flag and sends an analytics event. The flag, not the subscription, prevents repeats: the
 * listener stays attached until the component is destroyed.
 */
#include "Modules/LevelTracking/GameEndTracker.h"

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/ObservableUtils.h"
#include "Modules/LevelTracking/EventGameEnd.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::LevelTracking::GameEndTracker, "GameEndTracker");

namespace Modules::LevelTracking {

void GameEndTracker::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("nodeQuestQueue", nodeQuestQueue);
    v.Field("gameEndStep", gameEndStep);
}

Core::MVVM::ObservableData<int32_t>* GameEndTracker::QuestQueueStep() const {
    Progression::ProgressionNode* node = nodeQuestQueue.Get();
    return node ? &node->Progress : nullptr;
}

void GameEndTracker::Awake() {
    // Connected before listening, so a step reported during the subscription already meets the
    // stored flag.
    Core::MVVM::ObservableUtils::ConnectPref<bool>(Done, kGameDoneKey, false);
    if (auto* step = QuestQueueStep()) step->AddListener<&GameEndTracker::OnStep>(this);
}

void GameEndTracker::OnDestroy() {
    if (auto* step = QuestQueueStep()) step->RemoveListener<&GameEndTracker::OnStep>(this);
}

void GameEndTracker::OnStep(const int32_t& step) {
    if (step < gameEndStep || Done.Value()) return;
    // Set before sending, so a Send that throws does not lead to another attempt at the next step.
    Done.SetValue(true);
    Core::DependencyManagement::ZelLocator::Resolve<Core::Analytics::ServiceZelAnalytics>()->Send(EventGameEnd{});
}

}  // namespace Modules::LevelTracking
