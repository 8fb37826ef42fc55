/*
 * Opens the prestige window when a restaurant's prestige node reports progress. A listener per
 * node calls ShowPrestigeWindowOnNodeUpgraded::Show, which writes the rise into the model's Data
 * and then sets Visible. The presenter listens to Data, turns the two capacities into a percent
 * and has the view play its entrance. The trigger finds the model through its Container, so a rise
 * that comes before the model's Awake or after its OnDestroy shows nothing. Node listeners come
 * and go with enabling and disabling.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/EZTween/EZ.h"
#include "Core/EZTween/EZData.h"
#include "Modules/LevelsMap/LevelsMapModel.h"
#include "Modules/Prestige/ShowPrestigeWindowOnNodeUpgraded.h"
#include "Modules/Prestige/UiPrestigeWindowModel.h"
#include "Modules/Prestige/UiPrestigeWindowPresenter.h"
#include "Modules/Prestige/UiPrestigeWindowView.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Prestige::UiPrestigeWindowModel, "UiPrestigeWindowModel");
ENGINE_REGISTER_COMPONENT(Modules::Prestige::UiPrestigeWindowView, "UiPrestigeWindowView");
ENGINE_REGISTER_COMPONENT(Modules::Prestige::UiPrestigeWindowPresenter, "UiPrestigeWindowPresenter");
ENGINE_REGISTER_COMPONENT(Modules::Prestige::ShowPrestigeWindowOnNodeUpgraded, "ShowPrestigeWindowOnNodeUpgraded");

namespace Modules::Prestige {

using ::Core::EZTween::EZData;

// ---- model ------------------------------------------------------------------

::Core::DependencyManagement::SingleContainer<UiPrestigeWindowModel>& UiPrestigeWindowModel::Container() {
    return ::Core::DependencyManagement::ZelLocator::Single<UiPrestigeWindowModel>();
}

// Data is not offered to bindings: the presenter listens to it directly.
void UiPrestigeWindowModel::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
    v.Property("Close", Close);
}

// Attaching is what lets Container().Resolve find this window. OnDestroy undoes both steps in
// reverse order, so the command is unhooked before the window leaves the container.
void UiPrestigeWindowModel::Awake() {
    Container().Attach(this);
    Close.AddListener<&UiPrestigeWindowModel::OnClose>(this);
}

void UiPrestigeWindowModel::OnDestroy() {
    Close.RemoveListener<&UiPrestigeWindowModel::OnClose>(this);
    Container().Detach(this);
}

// ---- view -------------------------------------------------------------------

void UiPrestigeWindowView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_animationDelay", _animationDelay);
    v.Field("_showPassiveIncomeDuration", _showPassiveIncomeDuration);
    v.Field("_lerpPercentDelay", _lerpPercentDelay);
    v.Field("_lerpPercentDuration", _lerpPercentDuration);
    v.Field("_showButtonDelay", _showButtonDelay);
    v.Field("_showButtonDuration", _showButtonDuration);
    v.Field("_passiveIncomeGroup", _passiveIncomeGroup);
    v.Field("_buttonGroup", _buttonGroup);
    v.Field("_prestigeLevelOutput", _prestigeLevelOutput);
    v.Field("_passiveIncomePercent", _passiveIncomePercent);
    v.Field("_button", _button);
}

void UiPrestigeWindowView::OnDestroy() {
    if (_sequence) _sequence->Clear();
}

std::string UiPrestigeWindowView::GetPassiveIncomeText(int32_t percent) { return "+" + std::to_string(percent) + "%"; }

// The tween calls this again and again with the same whole percent, so the text is rebuilt only
// when the number changes.
void UiPrestigeWindowView::SetPercent(int32_t percent) {
    if (percent == _shownPercent) return;
    _shownPercent = percent;
    if (engine::Text* text = _passiveIncomePercent.Get()) text->SetText(GetPassiveIncomeText(percent));
}

// Puts the window into its starting state and queues the entrance anew, so it can be called again
// while an earlier entrance still runs. Missing texts, groups or button are skipped one by one.
void UiPrestigeWindowView::Show(int32_t prestigeLevel, int32_t percent) {
    if (engine::Text* level = _prestigeLevelOutput.Get()) level->SetText(std::to_string(prestigeLevel));
    // -1 differs from the 0 passed next, so +0% is written even if 0 was the last percent shown.
    _shownPercent = -1;
    SetPercent(0);
    // The old queue is cleared before the groups are hidden; left running, it would fade them in
    // again and could enable the button too early.
    if (_sequence) _sequence->Clear();
    if (engine::CanvasGroup* group = _passiveIncomeGroup.Get()) group->alpha = 0.0f;
    if (engine::CanvasGroup* group = _buttonGroup.Get()) group->alpha = 0.0f;
    if (engine::Graphic* button = _button.Get()) button->raycastTarget = false;
    engine::Ref<UiPrestigeWindowView> self(this);
    _sequence = ::Core::EZTween::EZ::Spawn();
    // The steps run one after another: with the default values the button takes touches after 0.5
    // + 0.4 + 0.2 + 0.75 + 0.2 + 0.5 = 2.55. Each step checks its Ref to the view before using it.
    _sequence->Delay(_animationDelay)
        .Tween(_showPassiveIncomeDuration,
               [self](const EZData& d) {
                   if (engine::CanvasGroup* group = self ? self->_passiveIncomeGroup.Get() : nullptr) group->alpha = d.Linear;
               })
        .Delay(_lerpPercentDelay)
        .Tween(_lerpPercentDuration,
               [self, percent](const EZData& d) {
                   const float t = std::clamp(d.Linear, 0.0f, 1.0f);
                   // The cast drops the fraction: for 25 percent, t = 0.5 gives 12.5 and shows
                   // +12%, and the full +25% appears at t = 1.
                   if (self) self->SetPercent(static_cast<int32_t>(t * static_cast<float>(percent)));
               })
        .Delay(_showButtonDelay)
        .Tween(_showButtonDuration,
               [self](const EZData& d) {
                   if (engine::CanvasGroup* group = self ? self->_buttonGroup.Get() : nullptr) group->alpha = d.Linear;
               })
        .Call([self] {
            if (engine::Graphic* button = self ? self->_button.Get() : nullptr) button->raycastTarget = true;
        });
}

// ---- presenter --------------------------------------------------------------

void UiPrestigeWindowPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_model", _model);
    v.Field("_view", _view);
    v.Field("_joystick", _joystick);
}

// The model is remembered in _listened, so OnDestroy removes the listener from the object it was
// added to even if _model has been changed since. Without a model nothing is subscribed.
void UiPrestigeWindowPresenter::Start() {
    if ((_listened = _model)) _listened->Data.AddListener<&UiPrestigeWindowPresenter::OnData>(this);
}

void UiPrestigeWindowPresenter::OnDestroy() {
    if (UiPrestigeWindowModel* model = _listened.Get()) model->Data.RemoveListener<&UiPrestigeWindowPresenter::OnData>(this);
    _listened.Reset();
}

// Capacities 8 and 9 give 112.5 - 100 = 12.5, which rounds to 12, while 8 and 11 give 37.5, which
// rounds to 38. The check on the previous capacity also keeps the division away from zero.
int32_t UiPrestigeWindowPresenter::IncomePercent(int32_t previousCapacity, int32_t currentCapacity) {
    if (previousCapacity <= 0) return 0;
    const float gain = static_cast<float>(currentCapacity) / static_cast<float>(previousCapacity) * 100.0f - 100.0f;
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(gain)));
}

void UiPrestigeWindowPresenter::OnData(const std::optional<PrestigeWindowData>& data) {
    // Data holds no rise until the trigger first sets one; an empty value leaves the view and the
    // joystick alone.
    if (!data) return;
    const int32_t percent = IncomePercent(data->PreviousIncomeData.capacity, data->CurrentIncomeData.capacity);
    if (UiPrestigeWindowView* view = _view.Get()) view->Show(data->CurrentPrestigeLevel, percent);
    if (Joystick::JoystickDefinition* joystick = _joystick.Get()) joystick->PointerUp();
}

// ---- the trigger ------------------------------------------------------------

void ShowPrestigeWindowOnNodeUpgraded::Listener::OnProgress() {
    if (owner && cafe) owner->Show(*cafe);
}

// OnEnable does nothing until _started is set here, so the first subscription waits for Start;
// later enables subscribe again by themselves.
void ShowPrestigeWindowOnNodeUpgraded::Start() {
    _started = true;
    if (isActiveAndEnabled()) Subscribe();
}

void ShowPrestigeWindowOnNodeUpgraded::OnEnable() {
    if (_started) Subscribe();
}

void ShowPrestigeWindowOnNodeUpgraded::OnDisable() { Unsubscribe(); }

void ShowPrestigeWindowOnNodeUpgraded::OnDestroy() { Unsubscribe(); }

// Dropping the old listeners first means a repeated call never leaves two on one node. The set of
// restaurants is read once, so a plot that gains its prestige node later is picked up at the next
// enable.
void ShowPrestigeWindowOnNodeUpgraded::Subscribe() {
    Unsubscribe();
    const LevelsMap::LevelsMapModel* map = LevelsMap::LevelsMapModel::Container().Resolve(true).Get();
    if (!map) return;
    // Built whole before any listener is added: the listeners' addresses must not move.
    for (const LevelsMap::LevelMapPartModel* part : map->LevelModels()) {
        LevelsMap::CafeData* cafe = part->CafeData();
        // Plots without a restaurant, or whose restaurant has no prestige node, get no listener.
        if (!cafe || !cafe->PrestigeNode()) continue;
        _listeners.push_back(Listener{this, engine::Ref<LevelsMap::CafeData>(cafe), cafe->_prestigeNode});
    }
    for (Listener& l : _listeners) l.node->OnProgress.AddListener<&Listener::OnProgress>(&l);
}

// Each listener is registered by its address inside the vector, so all must be removed before
// clear() ends their lives. A node that no longer exists is skipped.
void ShowPrestigeWindowOnNodeUpgraded::Unsubscribe() {
    for (Listener& l : _listeners)
        if (Progression::ProgressionNode* node = l.node.Get()) node->OnProgress.RemoveListener<&Listener::OnProgress>(&l);
    _listeners.clear();
}

// Builds the rise from the restaurant's present state: with the node at 3 the levels are 2 and 3.
// It relies on the node having already moved when OnProgress fires.
void ShowPrestigeWindowOnNodeUpgraded::Show(const LevelsMap::CafeData& cafe) {
    auto window = UiPrestigeWindowModel::Container().Resolve(true);
    if (!window.Get()) return;
    const int32_t prestige = cafe.PrestigeNode() ? cafe.PrestigeNode()->Progress.Value() : 0;
    PrestigeWindowData data;
    data.PreviousPrestigeLevel = prestige - 1;
    data.CurrentPrestigeLevel = prestige;
    data.PreviousIncomeData = cafe.GetPreviousPassiveIncomeData();
    data.CurrentIncomeData = cafe.GetPassiveIncomeData();
    // Data goes before Visible, so whoever reacts to the window appearing finds the new rise in
    // the model.
    window.Get()->Data.SetValue(data);
    window.Get()->Visible.SetValue(true);
}

}  // namespace Modules::Prestige
