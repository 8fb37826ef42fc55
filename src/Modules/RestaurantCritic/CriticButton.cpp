// The invitation button, its cooldown label, the rewarded retry and the HUD timer.
#include <cmath>
#include <string>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/LevelsMap/UiCafeWindowModel.h"
#include "Modules/RestaurantCritic/CriticRechargingTimeOutput.h"
#include "Modules/RestaurantCritic/CriticTimeFormat.h"
#include "Modules/RestaurantCritic/ServiceRestaurantCritic.h"
#include "Modules/RestaurantCritic/UiCriticButtonPresenter.h"
#include "Modules/RestaurantCritic/UiCriticTimerPresenter.h"
#include "Modules/RestaurantCritic/UiCriticWindowViewModel.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiCriticButtonModel, "UiCriticButtonModel");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiCriticButtonView, "UiCriticButtonView");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiCriticButtonPresenter, "UiCriticButtonPresenter");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::CriticRechargingTimeOutput, "CriticRechargingTimeOutput");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UI::RVButton::UiCriticRetryButton, "UiCriticRetryButton");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiCriticTimerModel, "UiCriticTimerModel");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiCriticTimerView, "UiCriticTimerView");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiCriticTimerPresenter, "UiCriticTimerPresenter");

namespace Modules::RestaurantCritic {

// Hours appear only when there are any, and the leading part is not padded: 3725 gives "1:02:05",
// 65 gives "1:05", 5 gives "0:05". Negative input is shown as "0:00".
std::string FormatCriticTime(int64_t wholeSeconds) {
    const int64_t s = wholeSeconds < 0 ? 0 : wholeSeconds;
    const int64_t hours = s / 3600;
    const int64_t minutes = (s / 60) % 60;
    const int64_t seconds = s % 60;
    // Large enough for any input: the biggest int64_t value has 16 digits of hours, and the
    // minutes, seconds, colons and terminator add 7 more characters.
    char buffer[48];
    if (hours > 0)
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", static_cast<long long>(hours), static_cast<long long>(minutes),
                      static_cast<long long>(seconds));
    else
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld", static_cast<long long>(minutes), static_cast<long long>(seconds));
    return buffer;
}

namespace {
// Resolved on each call and not cached, so callers must check for null.
ServiceRestaurantCritic* Service() { return ServiceRestaurantCritic::Container().Resolve(true).Get(); }
}  // namespace

// ---- button model -------------------------------------------------------------

::Core::DependencyManagement::SingleContainer<UiCriticButtonModel>& UiCriticButtonModel::Container() {
    return ::Core::DependencyManagement::ZelLocator::Single<UiCriticButtonModel>();
}

void UiCriticButtonModel::Awake() {
    Container().Attach(this);
    // A service that woke first is taken here; one waking later sets itself.
    if (ServiceRestaurantCritic* service = ServiceRestaurantCritic::Container().Resolve(true).Get())
        Service.SetValue(engine::Ref<ServiceRestaurantCritic>(service));
}

void UiCriticButtonModel::OnDestroy() {
    Container().Detach(this);
    AViewModel::OnDestroy();
}

// ---- button presenter ---------------------------------------------------------

void UiCriticButtonPresenter::Start() {
    UiCriticButtonModel* model = _model.Get();
    if (!model) return;
    // Set before the subscriptions, because UpdateVisibility and UpdateRetry return early while it
    // is empty.
    _listened.Reset(model);
    model->Service.AddListener<&UiCriticButtonPresenter::OnService>(this);
    model->Visible.AddListener<&UiCriticButtonPresenter::OnVisible>(this);
    model->RemainingTimeText.AddListener<&UiCriticButtonPresenter::OnRemainingText>(this);
    model->Touch.AddListener<&UiCriticButtonPresenter::UpdateVisibility>(this);
    model->Clicked.AddListener<&UiCriticButtonPresenter::OnClicked>(this);
    // The cafe window is optional; without one UpdateVisibility skips its cafe check.
    if ((_cafeWindow = LevelsMap::UiCafeWindowModel::Container().Resolve(true)))
        _cafeWindow->CurrentData.AddListener<&UiCriticButtonPresenter::OnCafeData>(this);
}

void UiCriticButtonPresenter::OnDestroy() {
    UnsubscribeService();
    if (UiCriticButtonModel* model = _listened.Get()) {
        model->Service.RemoveListener<&UiCriticButtonPresenter::OnService>(this);
        model->Visible.RemoveListener<&UiCriticButtonPresenter::OnVisible>(this);
        model->RemainingTimeText.RemoveListener<&UiCriticButtonPresenter::OnRemainingText>(this);
        model->Touch.RemoveListener<&UiCriticButtonPresenter::UpdateVisibility>(this);
        model->Clicked.RemoveListener<&UiCriticButtonPresenter::OnClicked>(this);
    }
    if (LevelsMap::UiCafeWindowModel* window = _cafeWindow.Get())
        window->CurrentData.RemoveListener<&UiCriticButtonPresenter::OnCafeData>(this);
}

void UiCriticButtonPresenter::UnsubscribeService() {
    ServiceRestaurantCritic* service = _currentService.Get();
    // Cleared before the null check, so the reference is empty afterwards even when the service
    // has already been destroyed, and a repeated call finds nothing to remove.
    _currentService.Reset();
    if (!service) return;
    if (service->Node()) {
        service->IsUnlocked().RemoveListener<&UiCriticButtonPresenter::OnBool>(this);
        service->NodeProgress().RemoveListener<&UiCriticButtonPresenter::OnInt>(this);
    }
    service->IsTutorialMode.RemoveListener<&UiCriticButtonPresenter::OnBool>(this);
    service->CurrentCritic.RemoveListener<&UiCriticButtonPresenter::OnCritic>(this);
    if (RechargeableActions::RechargeableActionDefinition* definition = service->ActionDefinition()) {
        // Two separate listeners sit on the same value, so both have to be removed.
        definition->InCooldown.RemoveListener<&UiCriticButtonPresenter::OnInCooldown>(this);
        definition->InCooldown.RemoveListener<&UiCriticButtonPresenter::OnDefinitionCooldown>(this);
    }
}

void UiCriticButtonPresenter::OnService(const engine::Ref<ServiceRestaurantCritic>& service) {
    // Detaching first keeps a replaced service from driving the button, and keeps listeners from
    // doubling up if the same service is set again.
    UnsubscribeService();
    _currentService = service;
    ServiceRestaurantCritic* current = _currentService.Get();
    if (!current) {
        // With no service this hides both the button and the retry.
        UpdateVisibility();
        return;
    }
    current->IsUnlocked().AddListener<&UiCriticButtonPresenter::OnBool>(this);
    current->IsTutorialMode.AddListener<&UiCriticButtonPresenter::OnBool>(this);
    current->NodeProgress().AddListener<&UiCriticButtonPresenter::OnInt>(this);
    current->CurrentCritic.AddListener<&UiCriticButtonPresenter::OnCritic>(this);
    if (RechargeableActions::RechargeableActionDefinition* definition = current->ActionDefinition()) {
        definition->InCooldown.AddListener<&UiCriticButtonPresenter::OnInCooldown>(this);
        definition->InCooldown.AddListener<&UiCriticButtonPresenter::OnDefinitionCooldown>(this);
    }
}

void UiCriticButtonPresenter::OnInCooldown(const bool& inCooldown) {
    // Repaints the view for the cooldown state; whether the button is shown at all is decided in
    // UpdateVisibility.
    if (UiCriticButtonView* view = _view.Get()) view->UpdateView(inCooldown);
}

void UiCriticButtonPresenter::OnVisible(const bool& visible) {
    if (UiCriticButtonView* view = _view.Get()) visible ? view->Show() : view->Hide();
}

void UiCriticButtonPresenter::OnRemainingText(const std::string& text) {
    if (UiCriticButtonView* view = _view.Get()) view->UpdateRechargingText(text);
}

void UiCriticButtonPresenter::OnCafeData(const engine::Ref<LevelsMap::CafeData>& cafe) {
    // A null cafe changes nothing, so the button keeps the state last worked out.
    if (cafe) UpdateVisibility();
}

static void SetRetryActive(UiCriticButtonModel& model, bool active) {
    if (UI::RVButton::UiCriticRetryButton* retry = model.RetryButton()) retry->gameObject().SetActive(active);
}

// Works the state out afresh from the service, the visit and the cafe window, so it can be called
// from any listener in any order. The checks run from strongest to weakest: no usable service
// hides everything, a waiting tutorial shows the button, and the ordinary rules come last.
void UiCriticButtonPresenter::UpdateVisibility() {
    UiCriticButtonModel* model = _listened.Get();
    if (!model) return;
    ServiceRestaurantCritic* service = _currentService.Get();
    // The node is tested before the unlocked value is read, and the order of this condition must
    // be kept.
    if (!service || !service->Node() || !service->IsUnlocked().Value()) {
        model->Visible.SetValue(false);
        SetRetryActive(*model, false);
        return;
    }
    // A tutorial invitation is shown even at the maximum level or with another cafe in the window,
    // and without the retry. Once the tutorial visit is in progress this branch is skipped and the
    // rule below hides the button.
    if (service->IsTutorialMode.Value() && !service->InProgress.Value()) {
        model->Visible.SetValue(true);
        SetRetryActive(*model, false);
        return;
    }
    model->Visible.SetValue(!service->IsMaxLevelReached() && !service->InProgress.Value());
    const LevelsMap::UiCafeWindowModel* window = _cafeWindow.Get();
    const LevelsMap::CafeData* shown = window ? window->CurrentData.Value().Get() : nullptr;
    // A window showing a different cafe hides the button; a window with no cafe selected does not
    // restrict it.
    if (shown && shown != service->CafeData()) model->Visible.SetValue(false);
    // Has to come last, because UpdateRetry reads the Visible value settled above.
    UpdateRetry();
}

void UiCriticButtonPresenter::UpdateRetry() {
    UiCriticButtonModel* model = _listened.Get();
    if (!model) return;
    const ServiceRestaurantCritic* service = _currentService.Get();
    // The retry accompanies a visible button during a cooldown. If any of the three conditions
    // fails, it is switched off.
    SetRetryActive(*model, service && model->Visible.Value() && service->InCooldown());
}

void UiCriticButtonPresenter::OnClicked() {
    ServiceRestaurantCritic* service = _currentService.Get();
    // Availability is asked at the moment of the click, since a visible button may still be in
    // cooldown.
    if (service && service->IsSpawnAvailable()) service->SpawnCritic();
}

// ---- cooldown label -------------------------------------------------------------

void CriticRechargingTimeOutput::Start() {
    UiCriticButtonModel* model = _criticButtonModel.Get();
    if (!model) return;
    _listened.Reset(model);
    model->Visible.AddListener<&CriticRechargingTimeOutput::OnVisible>(this);
    model->Service.AddListener<&CriticRechargingTimeOutput::OnService>(this);
}

void CriticRechargingTimeOutput::OnDestroy() {
    if (UiCriticButtonModel* model = _listened.Get()) {
        model->Visible.RemoveListener<&CriticRechargingTimeOutput::OnVisible>(this);
        model->Service.RemoveListener<&CriticRechargingTimeOutput::OnService>(this);
    }
    if (RechargeableActions::RechargeableActionDefinition* definition = _definition.Get())
        definition->CooldownTick.RemoveListener<&CriticRechargingTimeOutput::OnTick>(this);
}

void CriticRechargingTimeOutput::OnService(const engine::Ref<ServiceRestaurantCritic>& service) {
    // The tick listener follows the service's definition, so the old one is released before the
    // reference is overwritten. With a null service the reference becomes empty and the label
    // keeps its last text.
    if (RechargeableActions::RechargeableActionDefinition* definition = _definition.Get())
        definition->CooldownTick.RemoveListener<&CriticRechargingTimeOutput::OnTick>(this);
    _definition.Reset(service ? service->ActionDefinition() : nullptr);
    if (RechargeableActions::RechargeableActionDefinition* definition = _definition.Get())
        definition->CooldownTick.AddListener<&CriticRechargingTimeOutput::OnTick>(this);
}

void CriticRechargingTimeOutput::OnVisible(const bool& visible) {
    if (!visible) return;
    // OnTick skips ticks while the button is hidden, so the text can be old when it reappears.
    // Writing the current value here avoids showing that until the next tick.
    if (const RechargeableActions::RechargeableActionDefinition* definition = _definition.Get()) Write(definition->RemainingTime.Value());
}

void CriticRechargingTimeOutput::OnTick(const float& remaining) {
    if (UiCriticButtonModel* model = _listened.Get(); model && model->Visible.Value()) Write(remaining);
}

void CriticRechargingTimeOutput::Write(float remaining) {
    // Part seconds are dropped, unlike in the HUD timer, which rounds to the nearest: 59.9 left
    // gives "0:59". Values below zero are raised to 0 before the conversion.
    if (UiCriticButtonModel* model = _listened.Get())
        model->RemainingTimeText.SetValue(FormatCriticTime(static_cast<int64_t>(std::floor(std::max(0.0f, remaining)))));
}

// ---- rewarded retry -------------------------------------------------------------

namespace UI::RVButton {

void UiCriticRetryButton::Awake() { Clicked.AddListener<&UiCriticRetryButton::OnClicked>(this); }

void UiCriticRetryButton::OnDestroy() {
    Clicked.RemoveListener<&UiCriticRetryButton::OnClicked>(this);
    AViewModel::OnDestroy();
}

void UiCriticRetryButton::OnClicked() {
    Ads::Rewarded::ServiceRewarded* rewarded = Ads::Rewarded::ServiceRewarded::Container.Resolve(true).Get();
    if (!rewarded) return;
    // Set before Show, so a reward reported from inside that call is still accepted.
    _pending = true;
    rewarded->Show(Ads::Rewarded::ServiceRewarded::RewardCallback::Of<&UiCriticRetryButton::OnRewarded>(this), _placementId);
}

void UiCriticRetryButton::OnRewarded(const std::string&) {
    // One click pays out at most once: the flag is lowered before anything else happens, and a
    // further callback without a new click is ignored.
    if (!_pending) return;
    _pending = false;
    ServiceRestaurantCritic* service = Service();
    if (!service) return;
    // The reset goes out before availability is asked, so the check below sees the state after it.
    // If a visit is possible the critic is invited straight away, without a second press.
    if (RechargeableActions::RechargeableActionDefinition* definition = service->ActionDefinition()) definition->Reset.Emit();
    if (service->IsSpawnAvailable()) service->SpawnCritic();
}

}  // namespace UI::RVButton

// ---- HUD timer --------------------------------------------------------------------

::Core::DependencyManagement::SingleContainer<UiCriticTimerModel>& UiCriticTimerModel::Container() {
    return ::Core::DependencyManagement::ZelLocator::Single<UiCriticTimerModel>();
}

void UiCriticTimerModel::Awake() {
    Critic.AddListener<&UiCriticTimerModel::OnCritic>(this);
    Clicked.AddListener<&UiCriticTimerModel::OnClicked>(this);
    // Attached after its own listeners are in place, so whoever finds the model through the
    // container can set Critic or emit Clicked and have it handled.
    Container().Attach(this);
}

void UiCriticTimerModel::OnDestroy() {
    Critic.RemoveListener<&UiCriticTimerModel::OnCritic>(this);
    Clicked.RemoveListener<&UiCriticTimerModel::OnClicked>(this);
    Container().Detach(this);
    AViewModel::OnDestroy();
}

// Remembers whether a live critic was last set; OnEnable and Update use this to leave the label
// alone between visits.
void UiCriticTimerModel::OnCritic(const engine::Ref<CriticModel>& critic) { _hasCritic = critic.Get() != nullptr; }

void UiCriticTimerModel::OnClicked() {
    if (UiCriticWindowViewModel* window = UiCriticWindowViewModel::Container().Resolve(true).Get()) window->Visible.SetValue(true);
}

void UiCriticTimerModel::OnEnable() {
    // Refreshes the label on return, without waiting for the displayed second to change.
    if (_hasCritic) WriteLabel();
}

void UiCriticTimerModel::Update() {
    const CriticModel* critic = Critic.Value().Get();
    if (!_hasCritic || !critic) return;
    const int32_t rounded = static_cast<int32_t>(std::nearbyint(critic->LastServiceTime.Value()));
    // Runs every frame but rebuilds the text only when the displayed second changes. A time
    // falling from 12.6 to 12.4 goes from 13 to 12 and writes "0:12" once. The clamp matches the
    // one in WriteLabel; without it a negative time would differ from the stored 0 and rewrite the
    // label each frame.
    if (std::max(0, rounded) != _lastAwaitingSeconds) WriteLabel();
}

void UiCriticTimerModel::WriteLabel() {
    const CriticModel* critic = Critic.Value().Get();
    if (!critic) return;
    const int32_t rounded = std::max(0, static_cast<int32_t>(std::nearbyint(critic->LastServiceTime.Value())));
    AwaitingTimeText.SetValue(FormatCriticTime(rounded));
    // Stores the clamped, rounded number that was displayed, which is what Update compares
    // against.
    _lastAwaitingSeconds = rounded;
}

void UiCriticTimerPresenter::Start() {
    // The model reference is set before the service is subscribed to, because OnCritic passes the
    // critic on through it.
    if ((_listened = _model)) {
        if ((_service = ServiceRestaurantCritic::Container().Resolve(true)))
            _service->CurrentCritic.AddListener<&UiCriticTimerPresenter::OnCritic>(this);
        _listened->AwaitingTimeText.AddListener<&UiCriticTimerPresenter::OnText>(this);
        _listened->Visible.AddListener<&UiCriticTimerPresenter::OnVisible>(this);
    }
}

void UiCriticTimerPresenter::OnDestroy() {
    if (ServiceRestaurantCritic* service = _service.Get()) service->CurrentCritic.RemoveListener<&UiCriticTimerPresenter::OnCritic>(this);
    if (UiCriticTimerModel* model = _listened.Get()) {
        model->AwaitingTimeText.RemoveListener<&UiCriticTimerPresenter::OnText>(this);
        model->Visible.RemoveListener<&UiCriticTimerPresenter::OnVisible>(this);
    }
}

void UiCriticTimerPresenter::OnCritic(const engine::Ref<CriticModel>& critic) {
    // A null critic is passed on too, which is how the model learns that the visit is over. The
    // icon is left as it was in that case.
    if (UiCriticTimerModel* model = _listened.Get()) model->Critic.SetValue(critic);
    if (CriticModel* c = critic.Get(); c && c->Icon())
        if (UiCriticTimerView* view = _view.Get()) view->UpdateIcon(c->Icon());
}

void UiCriticTimerPresenter::OnText(const std::string& text) {
    // Empty text is skipped, so the view keeps its last time.
    if (UiCriticTimerView* view = _view.Get(); view && !text.empty()) view->UpdateTimerText(text);
}

void UiCriticTimerPresenter::OnVisible(const bool& visible) {
    if (UiCriticTimerView* view = _view.Get()) visible ? view->Show() : view->Hide();
}

}  // namespace Modules::RestaurantCritic
