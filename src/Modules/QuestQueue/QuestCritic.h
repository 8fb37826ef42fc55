#pragma once
// The critic tutorial: completed once a critic visit has ended (the result window closing on a
// failed visit, or the reward window closing). A restaurant already at `_targetValue` when the
// step wakes skips it: the step completes on its first visible frame without a tutorial.
//
// While it runs it holds the critic in tutorial mode, the map camera still and the cooldown
// cleared, touches the critic button whenever the map opens, and shows one of three hints: open
// the map (Step1), pick the restaurant (Step2), invite the critic (Step3). InputLocked holds
// while the player is steered and no visit is on.
//
// Choices:
// - The critic, map and windows are resolved a frame after the step opens, so their order in the
//   scene never matters; any of them may be missing.
// - Closing (or destruction, e.g. a level change) undoes exactly what the start took, windows
//   missing or not. The cooldown starts again (Performed) only after a tutorial that ran and
//   completed.
#include <cstdint>

#include "Core/MVVM/ObservableData.h"
#include "Modules/LevelsMap/LevelsMapModel.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/QuestQueue/AQuest.h"
#include "Modules/RestaurantCritic/ServiceRestaurantCritic.h"
#include "Modules/RestaurantCritic/UiCriticResultWindowModel.h"
#include "Modules/RestaurantCritic/UiCriticRewardWindowModel.h"
#include "Modules/Scrolling/CameraDrag.h"
#include "engine/Task.h"

namespace Modules::QuestQueue {

class QuestCritic : public AQuest {
public:
    engine::Ref<Progression::ProgressionNode> _restaurantLevelNode;
    int32_t _targetValue = 2;

    Core::MVVM::ObservableData<bool> Step1{false};
    Core::MVVM::ObservableData<bool> Step2{false};
    Core::MVVM::ObservableData<bool> Step3{false};
    Core::MVVM::ObservableData<bool> InputLocked{false};

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void OnDestroy() override;
    void QuestUpdate() override;
    bool Done() override { return _completed; }
    void OnAwake() override;
    void OnEnter() override;
    void OnExit() override;

    bool Initialized() const { return _initialized; }
    bool Skipped() const { return _skip; }

private:
    engine::Task<> Enter();
    // Undoes what Enter took so far.
    void Release();
    void OnMapVisible(const bool& visible);
    void OnResultClosed();
    void OnRewardClosed();

    bool _initialized = false;
    bool _completed = false;
    bool _skip = false;
    // True from OnEnter to OnExit: a start still waiting stops once the step has closed.
    bool _open = false;
    engine::Ref<RestaurantCritic::ServiceRestaurantCritic> _critic;
    engine::Ref<LevelsMap::LevelsMapModel> _map;
    engine::Ref<Scrolling::CameraDrag> _blocked;
    engine::Ref<RestaurantCritic::UiCriticResultWindowModel> _result;
    engine::Ref<RestaurantCritic::UiCriticRewardWindowModel> _reward;
    bool _tutorialMode = false;
};

}  // namespace Modules::QuestQueue
