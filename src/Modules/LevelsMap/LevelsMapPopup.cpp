/*
 * Runs the popup for a new restaurant and the screen-space marker and level labels drawn over the
 * map. Setting CurrentData on the popup model feeds two paths: the presenter fills in title and
 * picture, and DataChanged makes the animation show the popup and play its sequence. The button
 * leads back through the presenter, which closes popup and map and then loads the level.
 * UiLevelsMapOperations follows the map's CompletelyVisible to add or remove labels. Tweens
 * capture a reference to their owner and test it at each step, as they can still be queued when it
 * goes.
 */
#include <algorithm>
#include <string>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/EZTween/EZ.h"
#include "Core/EZTween/EZData.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/LevelsMap/LevelsMapModel.h"
#include "Modules/LevelsMap/UiLevelsMapOperations.h"
#include "Modules/LevelsMap/UiNewCafePopupAnimation.h"
#include "Modules/LevelsMap/UiNewCafePopupModel.h"
#include "Modules/LevelsMap/UiNewCafePopupPresenter.h"
#include "Modules/LevelsMap/UiNewCafePopupView.h"
#include "Modules/LevelsMap/UiRequiredLevelDisplay.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Listener.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::UiNewCafePopupModel, "UiNewCafePopupModel");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::UiNewCafePopupPresenter, "UiNewCafePopupPresenter");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::UiNewCafePopupView, "UiNewCafePopupView");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::UiNewCafePopupAnimation, "UiNewCafePopupAnimation");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::UiLevelsMapOperations, "UiLevelsMapOperations");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::UiRequiredLevelDisplay, "UiRequiredLevelDisplay");

namespace Modules::LevelsMap {

using ::Core::DependencyManagement::ZelLocator;
using ::Core::EZTween::EZData;
using SceneManager = LevelManagement::Manager::ServiceSceneManager;
using ClickListener = engine::Listener<void()>;

namespace {

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

// Clears marker, tweens and labels at once, without waiting for CompletelyVisible to drop. The
// queues are cleared before the labels they move are destroyed. Without a map there is nothing to
// leave, and the caller carries on.
void LeaveMap() {
    LevelsMapModel* map = LevelsMapModel::Container().Resolve(true).Get();
    if (!map) return;
    map->Hide();
    if (UiLevelsMapOperations* ui = map->UiOperations()) {
        ui->HideMarker();
        ui->ClearSequences();
        ui->ClearRequiredLevelDisplays();
    }
}

}  // namespace

// ---- popup model ----------------------------------------------------------

::Core::DependencyManagement::SingleContainer<UiNewCafePopupModel>& UiNewCafePopupModel::Container() {
    return ZelLocator::Single<UiNewCafePopupModel>();
}

void UiNewCafePopupModel::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
    v.Property("CurrentData", CurrentData);
    v.Property("DataChanged", DataChanged);
}

void UiNewCafePopupModel::Awake() {
    Container().Attach(this);
    CurrentData.AddListener<&UiNewCafePopupModel::OnCurrentData>(this);
}

void UiNewCafePopupModel::OnDestroy() {
    CurrentData.RemoveListener<&UiNewCafePopupModel::OnCurrentData>(this);
    Container().Detach(this);
}

// Setting CurrentData to null stays silent, so emptying the popup neither opens it nor restarts
// its animation.
void UiNewCafePopupModel::OnCurrentData(const engine::Ref<CafeData>& cafe) {
    if (cafe) DataChanged.Emit();
}

// ---- popup presenter and view ---------------------------------------------

void UiNewCafePopupView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_title", _title);
    v.Field("_icon", _icon);
    v.Field("_button", _button);
}

void UiNewCafePopupView::OnEnable() {
    if (engine::Button* b = _button.Get()) {
        // Records that the listener was really added; OnDisable then removes it just once, and not
        // at all if there was no button on enabling.
        _listening = true;
        b->AddListener(ClickListener::Of<&UiNewCafePopupView::OnClick>(this));
    }
}

void UiNewCafePopupView::OnDisable() {
    if (engine::Button* b = _button.Get(); b && _listening) b->RemoveListener(ClickListener::Of<&UiNewCafePopupView::OnClick>(this));
    _listening = false;
}

void UiNewCafePopupPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_model", _model);
    v.Field("_view", _view);
}

void UiNewCafePopupPresenter::Awake() {
    // The assignment inside the condition is intended: it keeps the object actually subscribed to,
    // so OnDestroy unsubscribes from that one even if `_model` or `_view` has been changed since.
    if ((_listenedModel = _model)) _listenedModel->CurrentData.AddListener<&UiNewCafePopupPresenter::OnCurrentData>(this);
    if ((_listenedView = _view)) _listenedView->ButtonClicked.AddListener<&UiNewCafePopupPresenter::OnButton>(this);
}

void UiNewCafePopupPresenter::OnDestroy() {
    if (UiNewCafePopupModel* model = _listenedModel.Get()) model->CurrentData.RemoveListener<&UiNewCafePopupPresenter::OnCurrentData>(this);
    if (UiNewCafePopupView* view = _listenedView.Get()) view->ButtonClicked.RemoveListener<&UiNewCafePopupPresenter::OnButton>(this);
    _listenedModel.Reset();
    _listenedView.Reset();
}

void UiNewCafePopupPresenter::OnCurrentData(const engine::Ref<CafeData>& cafe) {
    UiNewCafePopupView* view = _view.Get();
    // A null restaurant leaves the last title and picture standing, so the popup does not go blank
    // while it is being closed.
    if (!cafe || !view) return;
    if (engine::Text* title = view->_title.Get()) title->SetText(cafe->Name());
    if (engine::Image* icon = view->_icon.Get()) icon->sprite = cafe->_icon;
}

// The popup and the map are put away before the level is loaded, so their state is already reset
// when the scene change begins. Without a scene manager both still close and no level is loaded.
void UiNewCafePopupPresenter::OnButton() {
    if (UiNewCafePopupModel* model = _model.Get()) model->Visible.SetValue(false);
    LeaveMap();
    if (auto scenes = SceneManager::Container.Resolve(true); scenes.Get()) scenes.Get()->LoadLevel();
}

// ---- popup animation --------------------------------------------------------

void UiNewCafePopupAnimation::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_animationDelay", _animationDelay);
    v.Field("_fadeInDuration", _fadeInDuration);
    v.Field("_fadeInAlpha", _fadeInAlpha);
    v.Field("_scaleIconDurationIn", _scaleIconDurationIn);
    v.Field("_scaleIconDurationOut", _scaleIconDurationOut);
    v.Field("_scaleFactor", _scaleFactor);
    v.Field("_appearingDuration", _appearingDuration);
    v.Field("_popupModel", _popupModel);
    v.Field("_fade", _fade);
    v.Field("_icon", _icon);
    v.Field("_button", _button);
    v.Field("_buttonAndHeaderGroup", _buttonAndHeaderGroup);
}

void UiNewCafePopupAnimation::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("AnimationStarted", AnimationStarted);
    v.Property("FadeInStarted", FadeInStarted);
    v.Property("IconAppearingStarted", IconAppearingStarted);
    v.Property("IconAppearingCompleted", IconAppearingCompleted);
    v.Property("AnimationCompleted", AnimationCompleted);
}

void UiNewCafePopupAnimation::Awake() {
    // Captured before the first animation: the tweens overwrite the icon's scale, and a later
    // reading could catch it in mid-flight.
    if (engine::Image* icon = _icon.Get()) _defaultIconScale = icon->transform().localScale();
    // Until data arrives the fade must not catch pointer input meant for what lies beneath it, and
    // the button must not be pressable.
    if (engine::Image* fade = _fade.Get()) fade->raycastTarget = false;
    if (engine::Button* button = _button.Get()) button->interactable = false;
    if ((_listened = _popupModel)) _listened->DataChanged.AddListener<&UiNewCafePopupAnimation::OnDataChanged>(this);
}

void UiNewCafePopupAnimation::OnDestroy() {
    if (UiNewCafePopupModel* model = _listened.Get()) model->DataChanged.RemoveListener<&UiNewCafePopupAnimation::OnDataChanged>(this);
    _listened.Reset();
    if (_sequence) _sequence->Clear();
}

// Puts every animated part back to its starting state and then queues the steps in order: delay,
// fade, icon growing, icon settling, button and header. It can run again during an earlier pass,
// which is why the old queue is cleared before the reset; otherwise both would write to the same
// objects.
void UiNewCafePopupAnimation::OnDataChanged() {
    if (UiNewCafePopupModel* model = _popupModel.Get()) model->Visible.SetValue(true);
    if (_sequence) _sequence->Clear();
    if (engine::Image* icon = _icon.Get()) icon->gameObject().SetActive(false);
    if (engine::CanvasGroup* group = _buttonAndHeaderGroup.Get()) group->alpha = 0.0f;
    if (engine::Button* button = _button.Get()) button->interactable = false;
    if (engine::Image* fade = _fade.Get()) {
        fade->color.a = 0.0f;
        // Pointer input is caught from the start, while the fade is still transparent, so that
        // nothing beneath can be pressed during the delay.
        fade->raycastTarget = true;
    }
    // The overshoot size: with a default scale of 1 and a factor of 1.2, the icon grows from 0 to
    // 1.2 and then settles back to 1.
    const glm::vec3 endScale = _defaultIconScale * _scaleFactor;
    AnimationStarted.Emit();
    engine::Ref<UiNewCafePopupAnimation> self(this);
    _sequence = ::Core::EZTween::EZ::Spawn();
    _sequence->Delay(_animationDelay)
        .Call([self] {
            if (self) self->FadeInStarted.Emit();
        })
        .Tween(_fadeInDuration,
               [self](const EZData& d) {
                   // Progress is scaled by the target alpha: with `_fadeInAlpha` 0.6, halfway
                   // through gives 0.3.
                   if (engine::Image* fade = self ? self->_fade.Get() : nullptr) fade->color.a = Clamp01(d.Linear) * self->_fadeInAlpha;
               })
        .Call([self] {
            if (!self) return;
            // The icon is switched on here, right before the tween that grows it from 0, so it
            // does not show at full size during the fade.
            if (engine::Image* icon = self->_icon.Get()) icon->gameObject().SetActive(true);
            self->IconAppearingStarted.Emit();
        })
        .Tween(_scaleIconDurationIn,
               [self, endScale](const EZData& d) {
                   if (engine::Image* icon = self ? self->_icon.Get() : nullptr) icon->transform().SetLocalScale(endScale * d.Linear);
               })
        .Tween(_scaleIconDurationOut,
               [self, endScale](const EZData& d) {
                   // Moves from the overshoot to the default scale: from 1.2 to 1, an eased value
                   // of 0.75 gives 1.2 - 0.2 * 0.75 = 1.05.
                   if (engine::Image* icon = self ? self->_icon.Get() : nullptr)
                       icon->transform().SetLocalScale(endScale + (self->_defaultIconScale - endScale) * d.QuadOut());
               })
        .Call([self] {
            if (self) self->IconAppearingCompleted.Emit();
        })
        .Tween(_appearingDuration,
               [self](const EZData& d) {
                   if (engine::CanvasGroup* group = self ? self->_buttonAndHeaderGroup.Get() : nullptr) group->alpha = Clamp01(d.Linear);
               })
        .Call([self] {
            if (!self) return;
            // The button accepts presses only after the last tween, so the level cannot be loaded
            // from a popup that is still appearing.
            if (engine::Button* button = self->_button.Get()) button->interactable = true;
            self->AnimationCompleted.Emit();
        });
}

// ---- marker and required-level labels -------------------------------------

void UiRequiredLevelDisplay::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_prefix", _prefix);
    v.Field("_rectTransform", _rectTransform);
    v.Field("_displayOutput", _displayOutput);
}

void UiRequiredLevelDisplay::UpdateDisplay(int32_t requiredLevel) {
    if (engine::Text* text = _displayOutput.Get()) text->SetText(_prefix + std::to_string(requiredLevel));
}

void UiLevelsMapOperations::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_updateMarkerDuration", _updateMarkerDuration);
    v.Field("_showRequiredLevelsDelayBetween", _showRequiredLevelsDelayBetween);
    v.Field("_markerOffsetOnSpawn", _markerOffsetOnSpawn);
    v.Field("_levelDisplayOffsetOnSpawn", _levelDisplayOffsetOnSpawn);
    v.Field("_canSpawnRequiredLevelLabels", _canSpawnRequiredLevelLabels);
    v.Field("_camera", _camera);
    v.Field("_levelsMapModel", _levelsMapModel);
    v.Field("_markerTransform", _markerTransform);
    v.Field("_canvas", _canvas);
    v.Field("_uiRequiredLevelDisplayPrefab", _uiRequiredLevelDisplayPrefab);
}

// Subscribes to each plot as well as to the map. The list of plots is filled in the map's Awake,
// so doing this any earlier could find it empty and connect to no plot.
void UiLevelsMapOperations::Start() {
    LevelsMapModel* map = _levelsMapModel.Get();
    if (!map) return;
    _listenedMap = map;
    map->CompletelyVisible.AddListener<&UiLevelsMapOperations::OnCompletelyVisible>(this);
    for (LevelMapPartModel* part : map->LevelModels()) {
        // Keeps its own list of the plots subscribed to, so that OnDestroy can disconnect from
        // them without asking the map, which may be gone by then.
        _listenedParts.emplace_back(part);
        part->AppearingFinished.AddListener<&UiLevelsMapOperations::OnPlotAppeared>(this);
    }
}

void UiLevelsMapOperations::OnCompletelyVisible(const bool& visible) {
    const LevelsMapModel* map = _listenedMap.Get();
    // Labels belong to browsing, so a raised AnimationState, as in the unlock and prestige views,
    // spawns none. The clean-up also needs `Visible` to be false: if the map is merely not
    // completely visible yet, marker and labels are left alone.
    if (visible && map && !map->AnimationState.Value()) {
        ShowRequiredLevels();
    } else if (!visible && map && !map->Visible.Value()) {
        HideMarker();
        ClearSequences();
        ClearRequiredLevelDisplays();
    }
}

void UiLevelsMapOperations::OnDestroy() {
    if (LevelsMapModel* map = _listenedMap.Get()) map->CompletelyVisible.RemoveListener<&UiLevelsMapOperations::OnCompletelyVisible>(this);
    for (const auto& part : _listenedParts)
        if (LevelMapPartModel* p = part.Get()) p->AppearingFinished.RemoveListener<&UiLevelsMapOperations::OnPlotAppeared>(this);
    _listenedParts.clear();
    _listenedMap.Reset();
    ClearSequences();
    // The marker's queue is kept apart from the label queues, so ClearSequences does not reach it.
    if (_markerAnimationSequence) _markerAnimationSequence->Clear();
}

glm::vec3 UiLevelsMapOperations::GetPosition(const engine::Transform& target) const {
    const engine::Camera* camera = _camera.Get();
    // Without a camera the result is the screen origin, so callers always get a position they can
    // use.
    return camera ? camera->WorldToScreenPoint(target.position()) : glm::vec3(0.0f);
}

void UiLevelsMapOperations::PlaceMarker(const glm::vec3& screen) {
    if (engine::RectTransform* marker = _markerTransform.Get()) marker->SetPosition(glm::vec2(screen));
}

void UiLevelsMapOperations::ShowMarker() {
    if (engine::RectTransform* marker = _markerTransform.Get()) marker->gameObject().SetActive(true);
}

void UiLevelsMapOperations::HideMarker() {
    if (engine::RectTransform* marker = _markerTransform.Get()) marker->gameObject().SetActive(false);
}

void UiLevelsMapOperations::SetMarker(LevelMapPartModel& part) {
    // The token ends the wait when this component is destroyed, so the continuation does not touch
    // a marker that is gone.
    SetMarkerAsync(engine::Ref<LevelMapPartModel>(&part)).Forget(GetCancellationTokenOnDestroy());
}

engine::Task<> UiLevelsMapOperations::SetMarkerAsync(engine::Ref<LevelMapPartModel> part) {
    // The map camera stands at the plot only from the next frame.
    co_await engine::NextFrame();
    // The plot may have been destroyed during the frame that was waited for.
    if (!part) co_return;
    ShowMarker();
    if (const engine::Transform* point = part->MarkerPoint()) PlaceMarker(GetPosition(*point));
}

// Slides the marker in to the last unlocked plot. Both ends are worked out once in screen space,
// so the tween does not follow a camera that moves while it runs. Without a marker point the
// marker is shown where it last stood.
void UiLevelsMapOperations::SetMarkerWithAnimation() {
    ShowMarker();
    const LevelsMapModel* map = _levelsMapModel.Get();
    const LevelMapPartModel* last = map ? map->LastUnlockedPart.Value().Get() : nullptr;
    const engine::Transform* point = last ? last->MarkerPoint() : nullptr;
    if (!point) return;
    const glm::vec3 target = GetPosition(*point);
    // With a target of (400, 300) and an offset of (0, 100), the marker starts at (400, 400); an
    // eased value of 0.75 puts it at (400, 325).
    const glm::vec3 start = target + _markerOffsetOnSpawn;
    if (_markerAnimationSequence) _markerAnimationSequence->Clear();
    engine::Ref<UiLevelsMapOperations> self(this);
    _markerAnimationSequence = ::Core::EZTween::EZ::Spawn();
    _markerAnimationSequence->Tween(_updateMarkerDuration, [self, start, target](const EZData& d) {
        if (self) self->PlaceMarker(start + (target - start) * Clamp01(d.QuadOut()));
    });
}

// Starts by removing the labels of the last showing, so repeated calls do not stack them up.
// Labels are made for the locked plots on the floor of the last unlocked plot, so without such a
// plot there are none.
void UiLevelsMapOperations::ShowRequiredLevels() {
    if (!_canSpawnRequiredLevelLabels) return;
    ClearSequences();
    ClearRequiredLevelDisplays();
    const LevelsMapModel* map = _levelsMapModel.Get();
    const LevelMapPartModel* last = map ? map->LastUnlockedPart.Value().Get() : nullptr;
    const engine::GameObject* prefab = _uiRequiredLevelDisplayPrefab.Get();
    if (!last || !prefab) return;
    int32_t k = 0;
    map->ForEachLockedLevelOnFloor(last->RootFloor.Value().Get(), [&](LevelMapPartModel& part) {
        engine::GameObject& object = engine::Instantiate(*prefab, _canvas ? &_canvas->transform() : nullptr);
        object.SetActive(true);
        UiRequiredLevelDisplay* label = object.GetComponent<UiRequiredLevelDisplay>();
        if (!label) return;
        // Registered before the marker point is tested, so a label that gets no tween is still
        // destroyed with the others.
        _requiredLevelDisplays.emplace_back(label);
        if (part.CafeData()) label->UpdateDisplay(part.CafeData()->RequiredLevel());
        const engine::Transform* point = part.MarkerPoint();
        if (!point) return;
        // Counts the labels that move, so a plot without a marker point leaves no gap in the
        // timing.
        ++k;
        const glm::vec3 target = GetPosition(*point);
        const glm::vec3 start = target + _levelDisplayOffsetOnSpawn;
        engine::Ref<UiRequiredLevelDisplay> ref(label);
        auto queue = ::Core::EZTween::EZ::Spawn();
        // The count scales the duration, not a starting delay: with 0.2 the labels set off
        // together and arrive after 0.2, 0.4 and 0.6 seconds, one after another in plot order.
        queue->Tween(static_cast<float>(k) * _showRequiredLevelsDelayBetween, [ref, start, target](const EZData& d) {
            if (engine::RectTransform* rect = ref ? ref->RectTransform() : nullptr)
                rect->SetPosition(glm::vec2(start + (target - start) * Clamp01(d.QuadOut())));
        });
        _sequences.push_back(std::move(queue));
    });
}

// Stops the label tweens before dropping them, since letting go of the handles alone is not relied
// on to end a running queue.
void UiLevelsMapOperations::ClearSequences() {
    for (const auto& queue : _sequences) queue->Clear();
    _sequences.clear();
}

void UiLevelsMapOperations::ClearRequiredLevelDisplays() {
    // Destroys the whole label object, not just its component. References that are already empty
    // are skipped, and the list is emptied so that a second call does nothing.
    for (const auto& label : _requiredLevelDisplays)
        if (UiRequiredLevelDisplay* l = label.Get()) engine::Engine::Current().Destroy(&l->gameObject());
    _requiredLevelDisplays.clear();
}

}  // namespace Modules::LevelsMap
