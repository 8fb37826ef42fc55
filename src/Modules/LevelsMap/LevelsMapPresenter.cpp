/*
 * Takes the levels map from unlock to close. A plot presenter waits on its progression node; once
 * the plot unlocks, it switches the scene service to that restaurant's level and asks the map to
 * show the plot. The map presenter follows the model's Visible value: it fades the screen, then
 * runs an opening or closing coroutine that swaps cameras, waits and fades back. A counter raised
 * on each change lets delayed steps notice that they are out of date. The drag blocker stops
 * camera scrolling during map animations and while the restaurant window is shown.
 */
#include "Modules/LevelsMap/LevelsMapPresenter.h"

#include "Core/Utils/AnimatorUtils.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/LevelsMap/BlockCameraScrolling.h"
#include "Modules/LevelsMap/CanvasLevelsMapButton.h"
#include "Modules/LevelsMap/LevelMapPartPresenter.h"
#include "Modules/LevelsMap/UiLevelsMapButtonModel.h"
#include "Modules/LevelsMap/UiNewCafePopupModel.h"
#include "Modules/LevelsMap/UiShowCafeData.h"
#include "Modules/PassiveIncome/ModelPassiveIncomeCard.h"
#include "Modules/ScreenFade/ScreenFadeModel.h"
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "engine/Wait.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::LevelsMapPresenter, "LevelsMapPresenter");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::LevelMapPartPresenter, "LevelMapPartPresenter");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::BlockCameraScrolling, "BlockCameraScrolling");

namespace Modules::LevelsMap {

using SceneManager = LevelManagement::Manager::ServiceSceneManager;

// ---- plot presenter -------------------------------------------------------

void LevelMapPartPresenter::Assign(LevelMapPartModel& part) {
    // Drops the listener of an earlier plot first, so the presenter can be assigned again. A plot
    // that is already unlocked gets no listener, as there is no unlock left to wait for.
    Unsubscribe();
    _levelMapPart = &part;
    if (part.IsUnlocked() || !part.Node()) return;
    _subscribed = part._progressionNode;
    _subscribed->OnProgress.AddListener<&LevelMapPartPresenter::OnNodeProgress>(this);
}

void LevelMapPartPresenter::OnDestroy() { Unsubscribe(); }

void LevelMapPartPresenter::Unsubscribe() {
    // Works from the node that was listened to, not from the plot, and does nothing when that
    // reference is empty, so it can be called repeatedly.
    if (Progression::ProgressionNode* node = _subscribed.Get())
        node->OnProgress.RemoveListener<&LevelMapPartPresenter::OnNodeProgress>(this);
    _subscribed.Reset();
}

void LevelMapPartPresenter::OnNodeProgress() {
    LevelMapPartModel* part = _levelMapPart.Get();
    // Progress that leaves the plot locked is ignored and listening goes on. Once the plot is
    // unlocked the listener is removed, so the steps below run once per assignment.
    if (!part || !part->IsUnlocked()) return;
    Unsubscribe();
    auto manager = SceneManager::Container.Resolve(true);
    if (SceneManager* scenes = manager.Get(); scenes && part->CafeData()) {
        // Read before Current is overwritten, because RegisterLevel gets the level being left:
        // going from 2 to 3 sets Current to 3 and registers 2.
        const int32_t previous = scenes->Current.Value();
        scenes->Current.SetValue(part->CafeData()->LevelIndex());
        PassiveIncome::ModelPassiveIncomeCard::RegisterLevel(previous);
        engine::Log::Info("Restaurant unlocked: " + part->CafeData()->id() + ", level " +
                          std::to_string(part->CafeData()->LevelIndex()), this);
    }
    if (auto map = LevelsMapModel::Container().Resolve(true); map.Get()) map.Get()->Show(*part);
}

// ---- camera drag blocker ------------------------------------------------

void BlockCameraScrolling::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_levelsMapModel", _levelsMapModel);
    v.Field("_cafeWindowModel", _cafeWindowModel);
}

void BlockCameraScrolling::Awake() {
    if ((_map = _levelsMapModel)) _map->AnimationState.AddListener<&BlockCameraScrolling::OnAnimationState>(this);
    if ((_window = _cafeWindowModel)) _window->Visible.AddListener<&BlockCameraScrolling::OnWindowVisible>(this);
}

void BlockCameraScrolling::OnDestroy() {
    if (LevelsMapModel* map = _map.Get()) map->AnimationState.RemoveListener<&BlockCameraScrolling::OnAnimationState>(this);
    if (UiCafeWindowModel* window = _window.Get()) window->Visible.RemoveListener<&BlockCameraScrolling::OnWindowVisible>(this);
}

void BlockCameraScrolling::Block(const void* token, bool on) const {
    Scrolling::CameraDrag* drag = _map ? _map->CameraScrolling() : nullptr;
    if (!drag) return;
    if (on)
        drag->AddBlock(token);
    else
        drag->RemoveBlock(token);
}

void BlockCameraScrolling::OnAnimationState(const bool& active) { Block(this, active); }

// The window blocks under its own pointer and the animation under this, so ending one block leaves
// the other in place.
void BlockCameraScrolling::OnWindowVisible(const bool& visible) { Block(_window.Get(), visible); }

// ---- map presenter --------------------------------------------------------

int32_t LevelsMapPresenter::IdleState() {
    static const int32_t hash = engine::Animator::StringToHash("Idle");
    return hash;
}

void LevelsMapPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_inFadeDuration", _inFadeDuration);
    v.Field("_levelsMapModel", _levelsMapModel);
    v.Field("_levelsMapCamera", _levelsMapCamera);
    v.Field("_levelsMapObject", _levelsMapObject);
}

void LevelsMapPresenter::Start() {
    LevelsMapModel* map = _levelsMapModel.Get();
    if (!map) return;
    _subscribed = true;
    map->LevelPartUnlocked.AddListener<&LevelsMapPresenter::OnLevelPartUnlocked>(this);
    map->Visible.AddListener<&LevelsMapPresenter::OnVisible>(this);
}

void LevelsMapPresenter::OnDestroy() {
    // Raising the epoch makes fade callbacks and coroutines that are still waiting fail their
    // Current check.
    ++_epoch;
    if (LevelsMapModel* map = _levelsMapModel.Get(); map && _subscribed) {
        map->LevelPartUnlocked.RemoveListener<&LevelsMapPresenter::OnLevelPartUnlocked>(this);
        map->Visible.RemoveListener<&LevelsMapPresenter::OnVisible>(this);
    }
    _subscribed = false;
}

void LevelsMapPresenter::OnLevelPartUnlocked() {
    LevelsMapModel* map = _levelsMapModel.Get();
    const LevelMapPartModel* part = map ? map->LastUnlockedPart.Value().Get() : nullptr;
    // A count of 1 unlocked plot switches the floor object off, 2 switches it on. The flag below
    // is set even when no plot or floor is found; AppearStep reads it at the next opening.
    if (LevelsMapFloorModel* floor = part ? part->RootFloor.Value().Get() : nullptr)
        floor->gameObject().SetActive(floor->UnlockedPartsCount() > 1);
    _hasNewUnlockedLevelPart = true;
}

void LevelsMapPresenter::SetMapButtonActive(bool active) {
    auto button = UiLevelsMapButtonModel::Container().Resolve(true);
    if (!button.Get()) return;
    // A level gate on the button keeps it hidden below its level, the start's closing pass included.
    if (active) {
        if (const CanvasLevelsMapButton* gate = button.Get()->GetComponent<CanvasLevelsMapButton>(); gate && !gate->Allows())
            active = false;
    }
    button.Get()->gameObject().SetActive(active);
}

void LevelsMapPresenter::SetCameras(bool map) {
    // Without a handler, the camera found by an earlier call is used again.
    if (auto handler = ViewpointSystem::ServiceViewpointHandler::Container().Resolve(true); handler.Get())
        _mainCamera = handler.Get()->Camera();
    if (engine::Camera* main = _mainCamera.Get()) main->SetEnabled(!map);
    if (engine::GameObject* camera = _levelsMapCamera.Get()) camera->SetActive(map);
    if (engine::GameObject* root = _levelsMapObject.Get()) root->SetActive(map);
}

void LevelsMapPresenter::OnVisible(const bool& visible) {
    // Each change takes a new number and its callback carries it. If showing takes 5 and hiding
    // takes 6 before the fade ends, the open callback compares 5 with 6 and does nothing. The self
    // reference covers the presenter being destroyed meanwhile.
    const uint64_t epoch = ++_epoch;
    auto fade = ScreenFade::ScreenFadeModel::Container.Resolve(true);
    engine::Ref<LevelsMapPresenter> self(this);
    if (visible) {
        SetMapButtonActive(false);
        auto open = [self, epoch] {
            if (LevelsMapPresenter* p = self.Get(); p && p->Current(epoch)) p->OpeningSequence(epoch).Forget(p->GetCancellationTokenOnDestroy());
        };
        if (fade.Get()) fade.Get()->FadeIn(std::nullopt, open); else open();
    } else {
        if (LevelsMapModel* map = _levelsMapModel.Get()) map->CompletelyVisible.SetValue(false);
        auto close = [self, epoch] {
            if (LevelsMapPresenter* p = self.Get(); p && p->Current(epoch)) p->ClosingSequence(epoch).Forget(p->GetCancellationTokenOnDestroy());
        };
        if (fade.Get()) fade.Get()->FadeIn(std::nullopt, close); else close();
    }
}

engine::Task<> LevelsMapPresenter::OpeningSequence(uint64_t epoch) {
    SetCameras(true);
    co_await engine::Delay(_inFadeDuration);
    if (!Current(epoch)) co_return;
    // Not awaited, so the fade-out does not wait for the plot's appear animation to end.
    AppearStep(epoch).Forget(GetCancellationTokenOnDestroy());
    if (auto fade = ScreenFade::ScreenFadeModel::Container.Resolve(true); fade.Get()) fade.Get()->FadeOut();
    if (LevelsMapModel* map = _levelsMapModel.Get()) map->CompletelyVisible.SetValue(true);
}

engine::Task<> LevelsMapPresenter::ClosingSequence(uint64_t epoch) {
    SetCameras(false);
    LevelsMapModel* map = _levelsMapModel.Get();
    // A zero-length cross-fade puts the map's animator back to Idle while the screen is covered.
    // The cards go here too, since UiShowCafeData builds new ones at the next showing.
    if (engine::Animator* animator = map ? map->Animator() : nullptr) animator->CrossFade(IdleState(), 0.0f, 0);
    if (auto cards = UiShowCafeData::Container().Resolve(true); cards.Get()) cards.Get()->Clear();
    co_await engine::Delay(_inFadeDuration);
    // If the map was shown again during the delay, the button must stay hidden and the fade-out
    // belongs to the newer opening.
    if (!Current(epoch)) co_return;
    SetMapButtonActive(true);
    if (auto fade = ScreenFade::ScreenFadeModel::Container.Resolve(true); fade.Get()) fade.Get()->FadeOut();
}

engine::Task<> LevelsMapPresenter::AppearStep(uint64_t epoch) {
    if (!_hasNewUnlockedLevelPart) co_return;
    LevelsMapModel* map = _levelsMapModel.Get();
    engine::Ref<LevelMapPartModel> part = map ? map->LastUnlockedPart.Value() : engine::Ref<LevelMapPartModel>();
    if (!part) co_return;
    part->AppearingStarted.Emit();
    if (part->AnimationTriggerKey && map->Animator())
        co_await Core::Utils::AnimatorUtils::PlayAnimationCrossFadeAsync(engine::Ref<engine::Animator>(map->Animator()),
                                                                         *part->AnimationTriggerKey, 0, 0.0f);
    // The plot may be gone or the map closed after the animation. Leaving here keeps
    // _hasNewUnlockedLevelPart true, so the next opening plays the appearance again and the popup
    // still gets its restaurant.
    if (!Current(epoch) || !part) co_return;
    if (auto popup = UiNewCafePopupModel::Container().Resolve(true); popup.Get())
        popup.Get()->CurrentData.SetValue(part->_cafeData);
    part->AppearingFinished.Emit();
    _hasNewUnlockedLevelPart = false;
}

}  // namespace Modules::LevelsMap
