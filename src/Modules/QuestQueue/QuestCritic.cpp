/*
 * Steers the player through one critic visit and cleans up after itself. OnEnter starts the Enter
 * coroutine, which takes hold of the critic, map and windows over two frames and then sets
 * `_initialized`. From then on QuestUpdate derives the hints from what is on screen, while the
 * window listeners set `_completed`, the flag Done reports. OnExit and OnDestroy both go through
 * Release, which also tells a waiting Enter to stop by clearing `_open`.
 */
#include "Modules/QuestQueue/QuestCritic.h"

#include "Modules/LevelsMap/UiCafeWindowModel.h"
#include "Modules/RechargeableActions/RechargeableActionDefinition.h"
#include "Modules/RestaurantCritic/UiCriticButtonModel.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Modules::QuestQueue::QuestCritic, "QuestCritic");

namespace Modules::QuestQueue {

using RestaurantCritic::ServiceRestaurantCritic;
using RestaurantCritic::UiCriticResultWindowModel;
using RestaurantCritic::UiCriticRewardWindowModel;

void QuestCritic::Fields(engine::FieldVisitor& v) {
    AQuest::Fields(v);
    v.Field("_restaurantLevelNode", _restaurantLevelNode);
    v.Field("_targetValue", _targetValue);
}

void QuestCritic::Properties(Core::MVVM::PropertyVisitor& v) {
    AQuest::Properties(v);
    v.Property("Step1", Step1);
    v.Property("Step2", Step2);
    v.Property("Step3", Step3);
    v.Property("InputLocked", InputLocked);
}

void QuestCritic::OnAwake() {
    // With the default target of 2, a node already at 2 sets both flags. OnEnter then returns
    // early, `_initialized` stays false, and OnExit therefore emits no Performed.
    if (_restaurantLevelNode && _restaurantLevelNode->Progress.Value() >= _targetValue) _completed = _skip = true;
}

void QuestCritic::OnEnter() {
    if (_skip || _open) return;
    _open = true;
    Enter().Forget(GetCancellationTokenOnDestroy());
}

engine::Task<> QuestCritic::Enter() {
    co_await engine::NextFrame();
    // The step may have closed during the wait; going on would take blocks and listeners after
    // Release had already run.
    if (!_open) co_return;
    _critic = ServiceRestaurantCritic::Container().Resolve(true);
    _map = LevelsMap::LevelsMapModel::Container().Resolve(true);
    if (ServiceRestaurantCritic* critic = _critic.Get()) {
        critic->IsTutorialMode.SetValue(true);
        _tutorialMode = true;
    }
    if (LevelsMap::LevelsMapModel* map = _map.Get()) {
        if (Scrolling::CameraDrag* drag = map->CameraScrolling()) {
            drag->AddBlock(this);
            // Remembers the drag that received the block, so Release lifts it from that same
            // object without asking the map again.
            _blocked.Reset(drag);
        }
        map->Visible.AddListener<&QuestCritic::OnMapVisible>(this);
    }
    co_await engine::NextFrame();
    if (!_open) co_return;
    if (ServiceRestaurantCritic* critic = _critic.Get())
        if (RechargeableActions::RechargeableActionDefinition* action = critic->ActionDefinition()) action->Reset.Emit();
    _result = UiCriticResultWindowModel::Container().Resolve(true);
    _reward = UiCriticRewardWindowModel::Container().Resolve(true);
    if (UiCriticResultWindowModel* result = _result.Get()) result->Close.AddListener<&QuestCritic::OnResultClosed>(this);
    if (UiCriticRewardWindowModel* reward = _reward.Get()) reward->Close.AddListener<&QuestCritic::OnRewardClosed>(this);
    // Set last: until now QuestUpdate shows no hints, and an exit does not count as a tutorial
    // that ran.
    _initialized = true;
}

void QuestCritic::OnMapVisible(const bool& visible) {
    if (!visible) return;
    if (RestaurantCritic::UiCriticButtonModel* button = RestaurantCritic::UiCriticButtonModel::Container().Resolve(true).Get())
        button->Touch.Emit();
}

void QuestCritic::OnResultClosed() {
    const ServiceRestaurantCritic* critic = _critic.Get();
    // A completed mission still has its reward window to come, so only OnRewardClosed finishes the
    // step then. Without a critic the closing result window is enough.
    if (!critic || !critic->IsMissionCompleted.Value()) _completed = true;
}

void QuestCritic::OnRewardClosed() { _completed = true; }

void QuestCritic::QuestUpdate() {
    AQuest::QuestUpdate();
    if (!Visible.Value() || !_initialized) return;
    const ServiceRestaurantCritic* critic = _critic.Get();
    // A visit under way or already won needs no steering, so the hints go off and input is freed.
    if (critic && (critic->InProgress.Value() || critic->IsMissionCompleted.Value())) {
        Step1.SetValue(false);
        Step2.SetValue(false);
        Step3.SetValue(false);
        InputLocked.SetValue(false);
        return;
    }
    InputLocked.SetValue(true);
    const LevelsMap::LevelsMapModel* map = _map.Get();
    const bool mapShown = map && map->Visible.Value();
    if (mapShown) {
        const bool complete = map->CompletelyVisible.Value();
        const LevelsMap::UiCafeWindowModel* window = LevelsMap::UiCafeWindowModel::Container().Resolve(true).Get();
        // The window counts only once the map is completely visible. While the map is still
        // opening, Step2 and Step3 are both false, so no hint shows.
        const bool windowShown = complete && window && window->Visible.Value();
        Step1.SetValue(false);
        Step2.SetValue(complete && !windowShown);
        Step3.SetValue(windowShown);
    } else if (const UiCriticResultWindowModel* result = _result.Get(); !result || !result->Visible.Value()) {
        // Reached only with the map hidden and no result window showing. While the result window
        // is up, the hints keep their last values.
        Step1.SetValue(true);
        Step2.SetValue(false);
        Step3.SetValue(false);
    }
}

void QuestCritic::OnExit() {
    // Both this flag and the critic pointer must be read before Release, which clears
    // `_initialized` and resets `_critic`.
    const bool ran = _initialized && _completed;
    ServiceRestaurantCritic* critic = _critic.Get();
    Release();
    if (ran && critic)
        if (RechargeableActions::RechargeableActionDefinition* action = critic->ActionDefinition()) action->Performed.Emit();
}

void QuestCritic::OnDestroy() {
    Release();
    AQuest::OnDestroy();
}

// Can run at any stage of Enter and more than once: each undo depends on a reference or flag that
// is set only when the matching step was taken, and all are cleared here. Enter does not suspend
// between resolving an object and adding its listener, so a held reference means the listener is
// there.
void QuestCritic::Release() {
    _open = false;
    _initialized = false;
    InputLocked.SetValue(false);
    if (ServiceRestaurantCritic* critic = _critic.Get(); critic && _tutorialMode) critic->IsTutorialMode.SetValue(false);
    _tutorialMode = false;
    if (Scrolling::CameraDrag* drag = _blocked.Get()) drag->RemoveBlock(this);
    if (LevelsMap::LevelsMapModel* map = _map.Get()) map->Visible.RemoveListener<&QuestCritic::OnMapVisible>(this);
    if (UiCriticResultWindowModel* result = _result.Get()) result->Close.RemoveListener<&QuestCritic::OnResultClosed>(this);
    if (UiCriticRewardWindowModel* reward = _reward.Get()) reward->Close.RemoveListener<&QuestCritic::OnRewardClosed>(this);
    _critic.Reset();
    _map.Reset();
    _blocked.Reset();
    _result.Reset();
    _reward.Reset();
}

}  // namespace Modules::QuestQueue
