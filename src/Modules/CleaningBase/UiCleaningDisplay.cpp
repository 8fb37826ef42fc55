/*
 * Drives a progress bar for manual cleaning, split between a view that animates and a presenter
 * that listens. The presenter hides the view in Start, then turns the cleaner's start and
 * completion events and the service's share changes into calls on it. Shares only set a target,
 * which the view's Update approaches frame by frame, while growing and shrinking run through one
 * tween queue. The view's block time links the two ends of a cleaning: completion raises it so
 * that later shares are ignored, and the next start resets it.
 */
#include <limits>
#include <algorithm>
#include <stdexcept>

#include "Core/EZTween/EZ.h"
#include "Core/EZTween/EZData.h"
#include "Modules/CleaningBase/ICleaner.h"
#include "Modules/CleaningBase/IServiceCleaning.h"
#include "Modules/CleaningBase/UiCleaningDisplayPresenter.h"
#include "Modules/LawnMowing/ServiceLawnMowing.h"
#include "Modules/RestaurantCleaning/ServiceRestaurantCleaning.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Modules::CleaningBase::UiCleaningDisplayModel, "UiCleaningDisplayModel");
ENGINE_REGISTER_COMPONENT(Modules::CleaningBase::UiCleaningDisplayView, "UiCleaningDisplayView");
ENGINE_REGISTER_COMPONENT(Modules::CleaningBase::UiCleaningDisplayPresenter, "UiCleaningDisplayPresenter");

namespace Modules::CleaningBase {

using Core::EZTween::EZData;

// ---- view -------------------------------------------------------------------

void UiCleaningDisplayView::Fields(engine::FieldVisitor& v) {
    v.Field("_lerpSpeed", _lerpSpeed);
    v.Field("_showDuration", _showDuration);
    v.Field("_hideDuration", _hideDuration);
    v.Field("_progressBarFill", _progressBarFill);
}

void UiCleaningDisplayView::Awake() { EnsureDefaultScale(); }

// Records the scale once, before anything here changes it. HideImmediate can run ahead of Awake,
// and a later reading would take the zero scale as the size to grow back to.
void UiCleaningDisplayView::EnsureDefaultScale() {
    if (_scaleTaken) return;
    _scaleTaken = true;
    _defaultScale = transform().localScale();
}

void UiCleaningDisplayView::OnDestroy() {
    if (_sequence) _sequence->Clear();
}

void UiCleaningDisplayView::Update() {
    const float dt = engine::Time::deltaTime();
    if (_blockDuration > 0) _blockDuration -= dt;
    // Each frame closes a fraction of the remaining gap: at speed 10 and a 0.02 s frame that is
    // 0.2, so a fill of 0 with target 0.5 goes to 0.1, then 0.18. The clamp makes a long frame
    // land on the target instead of passing it.
    if (engine::Image* fill = _progressBarFill.Get())
        fill->fillAmount += std::clamp(_lerpSpeed * dt, 0.0f, 1.0f) * (_endCleaningPercent - fill->fillAmount);
}

float UiCleaningDisplayView::Fill() const {
    const engine::Image* fill = _progressBarFill.Get();
    return fill ? fill->fillAmount : 0.0f;
}

void UiCleaningDisplayView::SetFill(float value) {
    if (engine::Image* fill = _progressBarFill.Get()) fill->fillAmount = value;
}

void UiCleaningDisplayView::UpdateView(float percent) {
    if (!IsBlocked()) _endCleaningPercent = percent;
}

void UiCleaningDisplayView::ScaleTo(float duration, glm::vec3 to, bool deactivate) {
    if (!_sequence) _sequence = Core::EZTween::EZ::Spawn();
    // One queue serves both directions, so the previous animation is dropped first; a Show during
    // a Hide must not be followed by the queued deactivation.
    _sequence->Clear();
    engine::Ref<UiCleaningDisplayView> self(this);
    _sequence->Tween(duration, [self, to](const EZData& d) {
        engine::Transform& tf = self->transform();
        // Starts from the scale of the moment, not from a stored one, so reversing halfway causes
        // no jump; a factor of 1 gives exactly `to`.
        const glm::vec3 current = tf.localScale();
        tf.SetLocalScale(current + (to - current) * std::clamp(d.QuadOut(), 0.0f, 1.0f));
    });
    if (deactivate) _sequence->Call([self] { self->gameObject().SetActive(false); });
}

void UiCleaningDisplayView::Show() {
    if (!_isHidden) return;
    EnsureDefaultScale();
    _isHidden = false;
    gameObject().SetActive(true);
    ScaleTo(_showDuration, _defaultScale, false);
}

void UiCleaningDisplayView::Hide() {
    if (_isHidden) return;
    // Set when the shrinking begins, not when it ends, so a Show during the animation is accepted
    // and turns it round.
    _isHidden = true;
    ScaleTo(_hideDuration, glm::vec3(0.0f), true);
}

void UiCleaningDisplayView::HideImmediate() {
    EnsureDefaultScale();
    if (_sequence) _sequence->Clear();
    _isHidden = true;
    transform().SetLocalScale(glm::vec3(0.0f));
    gameObject().SetActive(false);
}

// ---- presenter --------------------------------------------------------------

void UiCleaningDisplayPresenter::Fields(engine::FieldVisitor& v) {
    v.Field("_cleaningType", _cleaningType);
    v.Field("_hideProgressBarDelay", _hideProgressBarDelay);
    v.Field("_model", _model);
    v.Field("_view", _view);
}

// May return null, which OnDestroy checks for, whereas Service() dereferences its result at once.
// Both throw for a type outside the two cases.
IServiceCleaning* UiCleaningDisplayPresenter::TryService() const {
    switch (_cleaningType) {
        case CleaningType::Pollution:
            return RestaurantCleaning::ServiceRestaurantCleaning::Container().Resolve(true).Get();
        case CleaningType::LawnMowing:
            return LawnMowing::ServiceLawnMowing::Container().Resolve(true).Get();
    }
    throw std::out_of_range("_cleaningType");
}

IServiceCleaning& UiCleaningDisplayPresenter::Service() const {
    switch (_cleaningType) {
        case CleaningType::Pollution:
            return *RestaurantCleaning::ServiceRestaurantCleaning::Container().Resolve();
        case CleaningType::LawnMowing:
            return *LawnMowing::ServiceLawnMowing::Container().Resolve();
    }
    throw std::out_of_range("_cleaningType");
}

void UiCleaningDisplayPresenter::Start() {
    _view->HideImmediate();
    IServiceCleaning& service = Service();
    ICleaner* cleaner = service.GetCleaner();
    // Kept so that OnDestroy detaches from the same cleaner, whatever the service returns by then.
    // Without a cleaner the shares still arrive, but nothing calls Show.
    _cleaner = engine::Ref<ICleaner>(cleaner);
    if (cleaner) {
        cleaner->ManualCleaningStarted().AddListener<&UiCleaningDisplayPresenter::OnStarted>(this);
        cleaner->ManualCleaningCompleted().AddListener<&UiCleaningDisplayPresenter::OnCompleted>(this);
    }
    service.CleaningPercentage().AddListener<&UiCleaningDisplayPresenter::OnShare>(this);
    _subscribed = true;
}

void UiCleaningDisplayPresenter::OnDestroy() {
    if (!_subscribed) return;
    if (ICleaner* cleaner = _cleaner.Get()) {
        cleaner->ManualCleaningStarted().RemoveListener<&UiCleaningDisplayPresenter::OnStarted>(this);
        cleaner->ManualCleaningCompleted().RemoveListener<&UiCleaningDisplayPresenter::OnCompleted>(this);
    }
    if (IServiceCleaning* service = TryService())
        service->CleaningPercentage().RemoveListener<&UiCleaningDisplayPresenter::OnShare>(this);
}

void UiCleaningDisplayPresenter::OnStarted() {
    UiCleaningDisplayView& view = *_view;
    // Lifts the block left by the previous completion; otherwise UpdateView would drop every share
    // of this run.
    view.SetBlockDuration(0);
    view.SetTarget(0);
    view.SetFill(0);
    view.Show();
}

void UiCleaningDisplayPresenter::OnShare(const float& share) {
    if (UiCleaningDisplayView* view = _view.Get()) view->UpdateView(share);
}

void UiCleaningDisplayPresenter::OnCompleted() { HideLater().Forget(GetCancellationTokenOnDestroy()); }

engine::Task<> UiCleaningDisplayPresenter::HideLater() {
    UiCleaningDisplayView& view = *_view;
    // The last share may have stopped short, say at 0.97, so completion sets the target to 1
    // itself. On a repeated completion the block is already up and the target stays.
    if (!view.IsBlocked()) view.SetTarget(1);
    // Subtracting a frame time from the largest float rounds back to the same value, so this block
    // does not run out; OnStarted ends it.
    view.SetBlockDuration(std::numeric_limits<float>::max());
    co_await engine::Delay(_hideProgressBarDelay, engine::TimeKind::Scaled);
    // Looked up again because the view may have been destroyed during the delay.
    if (UiCleaningDisplayView* v = _view.Get()) v->Hide();
}

}  // namespace Modules::CleaningBase
