// The VIP interface: the HUD icon, the claim window and the order bubble.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/Helper.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/VipCustomer/States/AwaitProductsState.h"
#include "Modules/VipCustomer/States/DropMoneyState.h"
#include "Modules/VipCustomer/States/LeaveTheCafeState.h"
#include "Modules/VipCustomer/UI/UIVipCustomerIconModel.h"
#include "Modules/VipCustomer/UI/UiVipCustomerIconPresenter.h"
#include "Modules/VipCustomer/UI/UiVipCustomerIconView.h"
#include "Modules/VipCustomer/UI/UiVipCustomerWindowModel.h"
#include "Modules/VipCustomer/UI/UiVipCustomerWindowPresenter.h"
#include "Modules/VipCustomer/UI/UiVipCustomerWindowView.h"
#include "Modules/VipCustomer/UI/VipCustomerPresenter.h"
#include "Modules/VipCustomer/UI/VipCustomerView.h"
#include "Modules/VipCustomer/VipCustomerModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

// Each component is registered under its bare class name, without the namespace, so a renamed
// class needs its string looked at too.
ENGINE_REGISTER_COMPONENT(Modules::VipCustomer::UI::UIVipCustomerIconModel, "UIVipCustomerIconModel");
ENGINE_REGISTER_COMPONENT(Modules::VipCustomer::UI::UiVipCustomerIconPresenter, "UiVipCustomerIconPresenter");
ENGINE_REGISTER_COMPONENT(Modules::VipCustomer::UI::UiVipCustomerIconView, "UiVipCustomerIconView");
ENGINE_REGISTER_COMPONENT(Modules::VipCustomer::UI::UiVipCustomerWindowModel, "UiVipCustomerWindowModel");
ENGINE_REGISTER_COMPONENT(Modules::VipCustomer::UI::UiVipCustomerWindowPresenter, "UiVipCustomerWindowPresenter");
ENGINE_REGISTER_COMPONENT(Modules::VipCustomer::UI::UiVipCustomerWindowView, "UiVipCustomerWindowView");
ENGINE_REGISTER_COMPONENT(Modules::VipCustomer::UI::VipCustomerPresenter, "VipCustomerPresenter");
ENGINE_REGISTER_COMPONENT(Modules::VipCustomer::UI::VipCustomerView, "VipCustomerView");

namespace Modules::VipCustomer::UI {

namespace {
// An unassigned text is skipped, so callers need no null check of their own for optional labels.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}
// Switches the component's whole object, not just the component; a null component is ignored, so
// callers can pass Get() straight in.
void SetObjectActive(engine::Component* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}
}  // namespace

// ---- HUD icon model ----

::Core::DependencyManagement::SingleContainer<UIVipCustomerIconModel>& UIVipCustomerIconModel::Container() {
    return ::Core::DependencyManagement::ZelLocator::Single<UIVipCustomerIconModel>();
}

void UIVipCustomerIconModel::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Customer", Customer);
    v.Property("AwaitingTimeText", AwaitingTimeText);
    v.Property("AwaitingTimeTextWithLetters", AwaitingTimeTextWithLetters);
    v.Property("Visible", Visible);
}

// The listener goes on before Attach, so a customer set by code that found this model through the
// container already reaches OnCustomerChanged.
void UIVipCustomerIconModel::Awake() {
    Customer.AddListener<&UIVipCustomerIconModel::OnCustomerChanged>(this);
    Container().Attach(this);
}

void UIVipCustomerIconModel::OnDestroy() {
    Customer.RemoveListener<&UIVipCustomerIconModel::OnCustomerChanged>(this);
    Container().Detach(this);
    AViewModel::OnDestroy();
}

void UIVipCustomerIconModel::OnEnable() {
    if (VipCustomerModel* customer = Customer.Value().Get())
        _lastAwaitingSeconds = RoundSeconds(customer->AwaitingLastTime.Value());
}

int32_t UIVipCustomerIconModel::RoundSeconds(float seconds) {
    // NaN passes through std::clamp unchanged and converting it to an integer is undefined, so it
    // is turned into 0 first.
    if (std::isnan(seconds)) return 0;
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    const double r = std::nearbyint(static_cast<double>(seconds));
    // The limits are applied in double because float cannot hold INT32_MAX exactly; without them a
    // huge time would make the cast undefined.
    return static_cast<int32_t>(std::clamp(r, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// Builds the clock text for the icon, the window and the bubble. 125 seconds gives "2:05", or "2m
// 05s" with letters; a negative time reads as zero.
std::string UIVipCustomerIconModel::FormatTime(int32_t seconds, bool withLetters) {
    const int32_t s = std::max(seconds, 0);
    // Minutes wrap at 60, which bounds the length of the text: 3725 seconds gives 2 minutes and 5
    // seconds.
    const int32_t minutes = (s / 60) % 60;
    // At most "59m 59s": the string stays in its small buffer, so a waiting VIP's clock allocates nothing.
    char text[16];
    const int n = std::snprintf(text, sizeof text, withLetters ? "%dm %02ds" : "%d:%02d", minutes, s % 60);
    // snprintf returns a negative number on error and the untruncated length otherwise, so the
    // count is held to 0..15 before it is used as a string length.
    return std::string(text, static_cast<size_t>(std::clamp(n, 0, static_cast<int>(sizeof text) - 1)));
}

// Rebuilds both texts when the displayed second changes. It runs every frame from Update and once
// directly when the customer changes; without a customer the last texts stay.
void UIVipCustomerIconModel::UpdateLastAwaitingSeconds() {
    VipCustomerModel* customer = Customer.Value().Get();
    if (!customer) return;
    const int32_t seconds = RoundSeconds(customer->AwaitingLastTime.Value());
    const int32_t shown = std::max(seconds, 0);
    // Both sides are compared as displayed, so going from 0 to -1 rebuilds nothing. INT32_MIN
    // marks "nothing shown yet" and needs its own test: clamped it becomes 0, and a new VIP with 0
    // seconds left would otherwise look unchanged.
    if (shown != std::max(_lastAwaitingSeconds, 0) || _lastAwaitingSeconds == INT32_MIN) {
        AwaitingTimeText.SetValue(FormatTime(shown, false));
        AwaitingTimeTextWithLetters.SetValue(FormatTime(shown, true));
    }
    _lastAwaitingSeconds = seconds;
}

void UIVipCustomerIconModel::Update() { UpdateLastAwaitingSeconds(); }

// A new VIP's time shows at once, not in the next frame.
void UIVipCustomerIconModel::OnCustomerChanged(const engine::Ref<VipCustomerModel>&) {
    // Forgets the previous VIP's second, so the texts are rebuilt even when the new VIP has
    // exactly the same time left.
    _lastAwaitingSeconds = INT32_MIN;
    UpdateLastAwaitingSeconds();
}

// ---- HUD icon view and presenter ----

void UiVipCustomerIconView::UpdateIcon(engine::Sprite* sprite) {
    if (engine::Image* image = _icon.Get()) image->sprite.Reset(sprite);
}
void UiVipCustomerIconView::UpdateAwaitingTime(const std::string& text) { SetText(_awaitingTimeOutput, text); }
void UiVipCustomerIconView::Show() { gameObject().SetActive(true); }
void UiVipCustomerIconView::Hide() { gameObject().SetActive(false); }

void UiVipCustomerIconPresenter::Start() {
    UIVipCustomerIconModel* model = _model.Get();
    if (!model) return;
    // Remembers the model the listeners were added to; OnDestroy removes them from this one, even
    // if _model points elsewhere by then.
    _subscribed.Reset(model);
    model->Customer.AddListener<&UiVipCustomerIconPresenter::OnCustomer>(this);
    model->AwaitingTimeText.AddListener<&UiVipCustomerIconPresenter::OnTime>(this);
    model->Visible.AddListener<&UiVipCustomerIconPresenter::OnVisible>(this);
}

void UiVipCustomerIconPresenter::OnDestroy() {
    // Null when Start found no model or the model is gone, and then there is nothing to remove.
    UIVipCustomerIconModel* model = _subscribed.Get();
    if (!model) return;
    model->Customer.RemoveListener<&UiVipCustomerIconPresenter::OnCustomer>(this);
    model->AwaitingTimeText.RemoveListener<&UiVipCustomerIconPresenter::OnTime>(this);
    model->Visible.RemoveListener<&UiVipCustomerIconPresenter::OnVisible>(this);
}

void UiVipCustomerIconPresenter::OnCustomer(const engine::Ref<VipCustomerModel>& customer) {
    UiVipCustomerIconView* view = _view.Get();
    // When the customer is cleared the old picture stays; hiding the icon is left to OnVisible.
    if (view && customer) view->UpdateIcon(customer->Icon());
}

void UiVipCustomerIconPresenter::OnTime(const std::string& text) {
    // An empty text means no time has been formatted yet, so the label keeps what it has.
    if (text.empty()) return;
    if (UiVipCustomerIconView* view = _view.Get()) view->UpdateAwaitingTime(text);
}

void UiVipCustomerIconPresenter::OnVisible(const bool& visible) {
    UiVipCustomerIconView* view = _view.Get();
    if (!view) return;
    if (visible) view->Show();
    else view->Hide();
}

// ---- window model ----

::Core::DependencyManagement::SingleContainer<UiVipCustomerWindowModel>& UiVipCustomerWindowModel::Container() {
    return ::Core::DependencyManagement::ZelLocator::Single<UiVipCustomerWindowModel>();
}

// Just the two settings are visited here. _shown is left out because Open sets it at run time.
void UiVipCustomerWindowModel::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_rewardMultiplier", _rewardMultiplier);
    v.Field("_placementId", _placementId);
}

void UiVipCustomerWindowModel::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
    v.Property("Close", Close);
}

// The model listens to Close from Awake, while the presenter adds its own listener in Start. The
// presenter's OnClose counts on this order: the window is hidden before the VIP is settled.
void UiVipCustomerWindowModel::Awake() {
    Close.AddListener<&UiVipCustomerWindowModel::OnClose>(this);
    Container().Attach(this);
}

void UiVipCustomerWindowModel::OnDestroy() {
    Close.RemoveListener<&UiVipCustomerWindowModel::OnClose>(this);
    Container().Detach(this);
    AViewModel::OnDestroy();
}

void UiVipCustomerWindowModel::Open(VipCustomerModel& customer) {
    // Another VIP's window is hidden first, so the presenter drops its listeners on the old order
    // before the new one is shown. Reopening on the same VIP skips this and leaves the window up.
    if (_shown.Get() != &customer) Visible.SetValue(false);
    // Must come before Visible turns true, because the presenter's OnVisible reads Shown() to
    // learn which VIP to display.
    _shown.Reset(&customer);
    Visible.SetValue(true);
}

// ---- window view ----

void UiVipCustomerWindowView::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_lerpSpeed", _lerpSpeed);
    v.Field("_customerIcon", _customerIcon);
    v.Field("_productIcon", _productIcon);
    v.Field("_orderProgressFill", _orderProgressFill);
    v.Field("_check", _check);
    v.Field("_currentCountText", _currentCountText);
    v.Field("_requiredCountText", _requiredCountText);
    v.Field("_rewardMoneyText", _rewardMoneyText);
    v.Field("_timerText", _timerText);
    v.Field("_multiplierText", _multiplierText);
    v.Field("_getRewardButton", _getRewardButton);
    v.Field("_getRewardButtonRV", _getRewardButtonRV);
    v.Field("_rvButtonIcon", _rvButtonIcon);
    v.Field("_activeRVIcon", _activeRVIcon);
    v.Field("_inactiveRVIcon", _inactiveRVIcon);
}

void UiVipCustomerWindowView::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("RewardButtonClicked", RewardButtonClicked);
    v.Property("RewardRVButtonClicked", RewardRVButtonClicked);
    v.Property("AnyRewardButtonClicked", AnyRewardButtonClicked);
    v.Property("IsCompleted", IsCompleted);
}

// Listeners are added here and removed in OnDisable, so the two have to stay matched: an entry
// missing from OnDisable would be added a second time at the next enable.
void UiVipCustomerWindowView::OnEnable() {
    IsCompleted.AddListener<&UiVipCustomerWindowView::OnCompleted>(this);
    if (engine::Button* b = _getRewardButton.Get()) b->AddListener(engine::Listener<void()>::Of<&UiVipCustomerWindowView::ClickReward>(this));
    if (engine::Button* b = _getRewardButtonRV.Get())
        b->AddListener(engine::Listener<void()>::Of<&UiVipCustomerWindowView::ClickRewardRV>(this));
}

void UiVipCustomerWindowView::OnDisable() {
    IsCompleted.RemoveListener<&UiVipCustomerWindowView::OnCompleted>(this);
    if (engine::Button* b = _getRewardButton.Get())
        b->RemoveListener(engine::Listener<void()>::Of<&UiVipCustomerWindowView::ClickReward>(this));
    if (engine::Button* b = _getRewardButtonRV.Get())
        b->RemoveListener(engine::Listener<void()>::Of<&UiVipCustomerWindowView::ClickRewardRV>(this));
    // Reset after the listener is removed, so OnCompleted does not run for it. The next order then
    // starts from "not complete" instead of inheriting the last one's state.
    IsCompleted.SetValue(false);
}

// The specific command goes out first, so the claim has been handled, and the window possibly
// hidden, by the time AnyRewardButtonClicked listeners run.
void UiVipCustomerWindowView::ClickReward() {
    RewardButtonClicked.Emit();
    AnyRewardButtonClicked.Emit();
}

void UiVipCustomerWindowView::ClickRewardRV() {
    RewardRVButtonClicked.Emit();
    AnyRewardButtonClicked.Emit();
}

// Runs when IsCompleted is set by UpdateProgressBar. This is where the plain reward button is
// enabled or disabled; SetRewardButtonActive handles just the advert button.
void UiVipCustomerWindowView::OnCompleted(const bool& completed) {
    if (engine::Image* check = _check.Get()) check->gameObject().SetActive(completed);
    if (engine::Button* b = _getRewardButton.Get()) b->interactable = completed;
    if (engine::Button* b = _getRewardButtonRV.Get()) b->interactable = completed;
}

void UiVipCustomerWindowView::Update() {
    engine::Image* fill = _orderProgressFill.Get();
    if (!fill) return;
    // Closes a share of the gap that depends on the frame time. With speed 10 and a 0.02 s frame t
    // is 0.2, so a fill of 0.5 heading for 1.0 moves to 0.6. A 0.25 s frame would give 2.5; the
    // clamp makes it land on the target instead of overshooting.
    const float t = std::clamp(engine::Time::deltaTime() * _lerpSpeed, 0.0f, 1.0f);
    fill->fillAmount += (_endFillAmount - fill->fillAmount) * t;
}

// Full repaint for a newly shown VIP. Without an order just the face changes, and the remaining
// widgets keep their content.
void UiVipCustomerWindowView::UpdateView(VipCustomerModel& customer) {
    if (engine::Image* icon = _customerIcon.Get()) icon->sprite.Reset(customer.Icon());
    const RequiredStackable* order = customer.Order.get();
    if (!order) return;
    if (engine::Image* icon = _productIcon.Get())
        icon->sprite.Reset(order->Stackable ? order->Stackable->icon.Get() : nullptr);
    SetText(_rewardMoneyText, std::to_string(order->MoneyReward));
    // Immediate, so the bar opens at this order's value instead of sliding over from the previous
    // VIP's.
    UpdateProgressBar(*order, true);
    SetRewardButtonActive(order->IsCompleted.Value());
}

// With 3 of 5 delivered the two labels read "3" and "/5". Setting IsCompleted last passes the
// order's state to OnCompleted, which updates the check and the buttons.
void UiVipCustomerWindowView::UpdateProgressBar(const RequiredStackable& order, bool immediate) {
    _endFillAmount = order.Fill();
    if (engine::Image* fill = _orderProgressFill.Get(); fill && immediate) fill->fillAmount = _endFillAmount;
    SetText(_currentCountText, std::to_string(order.SpentCount.Value()));
    SetText(_requiredCountText, "/" + std::to_string(order.RequiredCount.Value()));
    IsCompleted.SetValue(order.IsCompleted.Value());
}

// Dresses the advert button: whether it can be pressed, its multiplier label and its icon. The
// plain button is not touched here.
void UiVipCustomerWindowView::SetRewardButtonActive(bool active) {
    if (engine::Button* b = _getRewardButtonRV.Get()) b->interactable = active;
    SetObjectActive(_multiplierText.Get(), active);
    if (engine::Image* icon = _rvButtonIcon.Get()) icon->sprite = active ? _activeRVIcon : _inactiveRVIcon;
}

void UiVipCustomerWindowView::SetTimerTextActive(bool active) { SetObjectActive(_timerText.Get(), active); }
void UiVipCustomerWindowView::UpdateTimerText(const std::string& text) { SetText(_timerText, text); }

// ---- window presenter ----

void UiVipCustomerWindowPresenter::Start() {
    // The model and the view are bound separately, so a missing one does not stop the other from
    // being connected. Both are remembered for OnDestroy, as the serialized references could
    // change.
    if (UiVipCustomerWindowModel* model = _model.Get()) {
        _subscribed.Reset(model);
        model->Visible.AddListener<&UiVipCustomerWindowPresenter::OnVisible>(this);
        model->Close.AddListener<&UiVipCustomerWindowPresenter::OnClose>(this);
    }
    if (UiVipCustomerWindowView* view = _view.Get()) {
        _subscribedView.Reset(view);
        view->RewardButtonClicked.AddListener<&UiVipCustomerWindowPresenter::ClaimOnce>(this);
        view->RewardRVButtonClicked.AddListener<&UiVipCustomerWindowPresenter::ClaimWithAdvert>(this);
    }
}

void UiVipCustomerWindowPresenter::OnDestroy() {
    // Order listeners go first: a window destroyed while open would otherwise stay subscribed to a
    // living VIP.
    Unsubscribe();
    if (UiVipCustomerWindowModel* model = _subscribed.Get()) {
        model->Visible.RemoveListener<&UiVipCustomerWindowPresenter::OnVisible>(this);
        model->Close.RemoveListener<&UiVipCustomerWindowPresenter::OnClose>(this);
    }
    if (UiVipCustomerWindowView* view = _subscribedView.Get()) {
        view->RewardButtonClicked.RemoveListener<&UiVipCustomerWindowPresenter::ClaimOnce>(this);
        view->RewardRVButtonClicked.RemoveListener<&UiVipCustomerWindowPresenter::ClaimWithAdvert>(this);
    }
}

void UiVipCustomerWindowPresenter::OnVisible(const bool& visible) {
    if (!visible) {
        // _customer is kept on purpose when the window hides. OnClose runs after this and still
        // needs the VIP, and OnRewarded compares a late advert reward against it.
        Unsubscribe();
        return;
    }
    UiVipCustomerWindowModel* model = _model.Get();
    VipCustomerModel* customer = model ? model->Shown() : nullptr;
    _customer.Reset(customer);
    // With no VIP or no order nothing is subscribed, so _orderSubscribed stays as Unsubscribe left
    // it.
    if (!customer || !customer->Order) return;
    _orderSubscribed.Reset(customer);
    // Makes the Update call below write the time even if this VIP has the same second left as the
    // one shown before.
    _lastSeconds = INT32_MIN;
    customer->Order->IsCompleted.AddListener<&UiVipCustomerWindowPresenter::OnCompleted>(this);
    customer->Order->SpentCount.AddListener<&UiVipCustomerWindowPresenter::OnSpent>(this);
    customer->LeavingStarted.AddListener<&UiVipCustomerWindowPresenter::OnLeaving>(this);
    if (UiVipCustomerWindowView* view = _view.Get()) view->UpdateView(*customer);
    // Called directly so the timer is right in the frame the window opens.
    Update();
}

void UiVipCustomerWindowPresenter::Unsubscribe() {
    VipCustomerModel* customer = _orderSubscribed.Get();
    // Cleared before the early return, so a second call does nothing and Update stops touching the
    // timer while the window is hidden.
    _orderSubscribed.Reset(nullptr);
    if (!customer || !customer->Order) return;
    customer->Order->IsCompleted.RemoveListener<&UiVipCustomerWindowPresenter::OnCompleted>(this);
    customer->Order->SpentCount.RemoveListener<&UiVipCustomerWindowPresenter::OnSpent>(this);
    customer->LeavingStarted.RemoveListener<&UiVipCustomerWindowPresenter::OnLeaving>(this);
}

// The window's time is its own VIP's, rebuilt when the whole seconds change.
void UiVipCustomerWindowPresenter::Update() {
    VipCustomerModel* customer = _orderSubscribed.Get();
    UiVipCustomerWindowView* view = _view.Get();
    if (!customer || !view) return;
    // Uses the icon model's rounding, so the clocks agree: 59.6 s counts as 60 and reads "1m 00s"
    // here. Overdue time is held at 0.
    const int32_t seconds = std::max(UIVipCustomerIconModel::RoundSeconds(customer->AwaitingLastTime.Value()), 0);
    if (seconds == _lastSeconds) return;
    _lastSeconds = seconds;
    view->UpdateTimerText(UIVipCustomerIconModel::FormatTime(seconds, true));
}

void UiVipCustomerWindowPresenter::OnCompleted(const bool& completed) {
    // The timer is shown while products are still missing and hidden once the order is complete.
    if (UiVipCustomerWindowView* view = _view.Get()) view->SetTimerTextActive(!completed);
}

void UiVipCustomerWindowPresenter::OnSpent(const int32_t&) {
    VipCustomerModel* customer = _customer.Get();
    UiVipCustomerWindowView* view = _view.Get();
    if (!customer || !customer->Order || !view) return;
    // Not immediate: a delivery made while the window is open eases the bar instead of jumping it.
    view->UpdateProgressBar(*customer->Order, false);
    view->SetRewardButtonActive(customer->Order->IsCompleted.Value());
}

void UiVipCustomerWindowPresenter::OnLeaving() {
    // Goes through Close rather than setting Visible, so the model hides the window, the order
    // listeners are dropped, and OnClose below runs as for any other close.
    if (UiVipCustomerWindowModel* model = _model.Get()) model->Close.Emit();
}

// The single gate for both kinds of claim. The state check is what blocks a second payment: after
// Claim the VIP has been moved on from AwaitProductsState, although its order still counts as
// complete.
bool UiVipCustomerWindowPresenter::Claimable() const {
    const VipCustomerModel* customer = _customer.Get();
    return customer && customer->Order && customer->Order->IsCompleted.Value() &&
           customer->StateMachine.IsCurrent<States::AwaitProductsState>();
}

void UiVipCustomerWindowPresenter::Claim(float multiplier) {
    VipCustomerModel* customer = _customer.Get();
    if (!customer) return;
    // Stored before the state change, so the multiplier is already on the VIP when DropMoneyState
    // is entered.
    customer->RewardMultiplier = multiplier;
    customer->StateMachine.SetState<States::DropMoneyState>();
    // Hides the window without emitting Close; OnClose is the path that sends a VIP away unpaid
    // and must not run for a paid one.
    if (UiVipCustomerWindowModel* model = _model.Get()) model->Visible.SetValue(false);
}

void UiVipCustomerWindowPresenter::ClaimOnce() {
    if (Claimable()) Claim(1.0f);
}

void UiVipCustomerWindowPresenter::ClaimWithAdvert() {
    auto rewarded = Ads::Rewarded::ServiceRewarded::Container.Resolve(true);
    UiVipCustomerWindowModel* model = _model.Get();
    // Claimable is tested before the advert as well as after it, so no advert is started for a
    // claim that is already impossible.
    if (!rewarded.Get() || !model || !Claimable()) return;
    // Set before Show, so a reward reported during the call itself already finds its VIP.
    _rewardFor = _customer;
    rewarded->Show(Ads::Rewarded::ServiceRewarded::RewardCallback::Of<&UiVipCustomerWindowPresenter::OnRewarded>(this),
                   model->PlacementId());
}

void UiVipCustomerWindowPresenter::OnRewarded(const std::string&) {
    // The pending VIP is copied and cleared before anything else, so a second callback for the
    // same Show finds no target and pays nothing.
    const engine::Ref<VipCustomerModel> target = _rewardFor;
    _rewardFor.Reset(nullptr);
    UiVipCustomerWindowModel* model = _model.Get();
    // The window may have been opened on another VIP while the advert ran; then the target differs
    // from _customer and the reward is dropped. Claimable is asked again because the VIP may have
    // been paid or have left in the meantime.
    if (!target || !model || target != _customer || !Claimable()) return;
    // With the default setting this claims at 3 times the reward, against 1 for ClaimOnce.
    Claim(model->RewardMultiplier());
}

void UiVipCustomerWindowPresenter::OnClose() {
    // The model has hidden the window already (it listens first).
    VipCustomerModel* customer = _customer.Get();
    if (!customer || !customer->Order || !customer->Order->IsCompleted.Value()) return;
    // Close can also come from OnLeaving. A VIP that is no longer in AwaitProductsState, whether
    // leaving or already paid, is not pushed into LeaveTheCafeState from here.
    if (!customer->StateMachine.IsCurrent<States::AwaitProductsState>()) return;
    customer->StateMachine.SetState<States::LeaveTheCafeState>();
}

// ---- bubble ----

void VipCustomerView::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v.Field("_stackableIcon", _stackableIcon);
    v.Field("_requiredCountOutput", _requiredCountOutput);
    v.Field("_timerTextOutput", _timerTextOutput);
    v.Field("_uiParent", _uiParent);
}

void VipCustomerView::Awake() {
    engine::Transform* bubble = _uiParent.Get();
    if (!bubble) return;
    // The authored scale has to be read before it is overwritten with zero below; it is the size
    // Show grows the bubble to.
    _defaultScale = bubble->localScale();
    bubble->gameObject().SetActive(false);
    bubble->SetLocalScale(glm::vec3(0.0f));
}

void VipCustomerView::Begin(glm::vec3 to, bool hideAtEnd) {
    engine::Transform* bubble = _uiParent.Get();
    if (!bubble) return;
    // Starts from the current scale, not from the other end. A reversal therefore has no jump, yet
    // takes the full 0.4 s even for a short way.
    _from = bubble->localScale();
    _to = to;
    _elapsed = 0.0f;
    _tweening = true;
    _hideAtEnd = hideAtEnd;
}

void VipCustomerView::Show() {
    // Activated before the tween starts, because a finished Hide or ResetBubble leaves the object
    // inactive.
    if (engine::Transform* bubble = _uiParent.Get()) bubble->gameObject().SetActive(true);
    Begin(_defaultScale, false);
}

// The object stays active while it shrinks; Update deactivates it when the tween ends.
void VipCustomerView::Hide() { Begin(glm::vec3(0.0f), true); }

void VipCustomerView::ResetBubble() {
    // A running tween is stopped first, or the next Update would set the scale again and undo the
    // reset.
    _tweening = false;
    engine::Transform* bubble = _uiParent.Get();
    if (!bubble) return;
    bubble->gameObject().SetActive(false);
    bubble->SetLocalScale(glm::vec3(0.0f));
}

void VipCustomerView::Update() {
    if (!_tweening) return;
    engine::Transform* bubble = _uiParent.Get();
    // The bubble can disappear in mid-tween; ending the tween here also keeps Tweening() from
    // reporting true for good.
    if (!bubble) {
        _tweening = false;
        return;
    }
    _elapsed += engine::Time::deltaTime();
    const float t = std::clamp(_elapsed / TweenDuration, 0.0f, 1.0f);
    // Quadratic ease-out: 0.2 s into the 0.4 s, t is 0.5 and eased is 0.75, so a bubble growing
    // from 0 to 1 is already at 0.75.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    bubble->SetLocalScale(_from + (_to - _from) * eased);
    // At t = 1 eased is exactly 1, so the scale has reached _to before the tween is ended.
    if (t < 1.0f) return;
    _tweening = false;
    if (_hideAtEnd) bubble->gameObject().SetActive(false);
}

void VipCustomerView::UpdateView(engine::Sprite* icon, const std::string& text) {
    if (engine::Image* image = _stackableIcon.Get()) image->sprite.Reset(icon);
    SetText(_requiredCountOutput, text);
}

void VipCustomerView::UpdateTimerText(const std::string& text) { SetText(_timerTextOutput, text); }

void VipCustomerPresenter::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v.Field("_model", _model);
    v.Field("_view", _view);
}

std::string VipCustomerPresenter::MissingText(int32_t required, int32_t spent) {
    // 5 required and 2 spent gives "x3"; 7 spent gives "x0". The inner max keeps the upper limit
    // from falling below 0, since std::clamp is undefined when its limits are reversed.
    const int32_t missing = std::clamp(required - spent, 0, std::max(required, 0));
    return "x" + std::to_string(missing);
}

void VipCustomerPresenter::Start() {
    VipCustomerModel* model = _model.Get();
    // Without an order neither listener is added and _subscribed stays null, which makes OnDestroy
    // a no-op.
    if (!model || !model->Order) return;
    _subscribed.Reset(model);
    model->Order->SpentCount.AddListener<&VipCustomerPresenter::OnSpent>(this);
    model->UIVisible.AddListener<&VipCustomerPresenter::OnVisible>(this);
}

void VipCustomerPresenter::OnDestroy() {
    VipCustomerModel* model = _subscribed.Get();
    if (!model || !model->Order) return;
    model->Order->SpentCount.RemoveListener<&VipCustomerPresenter::OnSpent>(this);
    model->UIVisible.RemoveListener<&VipCustomerPresenter::OnVisible>(this);
}

void VipCustomerPresenter::Restart() {
    // The next visit may start with the same second the last one ended on; resetting this forces
    // the timer text to be rewritten.
    _lastSeconds = INT32_MIN;
    // Repaints directly instead of waiting for SpentCount to change: the new order can differ in
    // item or required count while the spent count is the same as before.
    if (VipCustomerModel* model = _model.Get(); model && model->Order) OnSpent(model->Order->SpentCount.Value());
}

void VipCustomerPresenter::OnSpent(const int32_t& spent) {
    VipCustomerModel* model = _model.Get();
    VipCustomerView* view = _view.Get();
    if (!model || !model->Order || !view) return;
    const RequiredStackable& order = *model->Order;
    // An order without an item clears the icon but still shows the missing count.
    view->UpdateView(order.Stackable ? order.Stackable->icon.Get() : nullptr, MissingText(order.RequiredCount.Value(), spent));
}

void VipCustomerPresenter::OnVisible(const bool& visible) {
    VipCustomerView* view = _view.Get();
    if (!view) return;
    if (visible) view->Show();
    else view->Hide();
}

// Each bubble shows its own VIP's time, rebuilt when the whole seconds change.
void VipCustomerPresenter::Update() {
    VipCustomerModel* model = _model.Get();
    VipCustomerView* view = _view.Get();
    // While the VIP is not awaiting, the label keeps its last text and _lastSeconds is left alone.
    if (!model || !view || !model->IsAwaiting.Value()) return;
    const int32_t seconds = std::max(UIVipCustomerIconModel::RoundSeconds(model->AwaitingLastTime.Value()), 0);
    if (seconds == _lastSeconds) return;
    _lastSeconds = seconds;
    // The bubble uses the short form, "1:00", where the window shows "1m 00s" for the same time.
    view->UpdateTimerText(UIVipCustomerIconModel::FormatTime(seconds, false));
}

}  // namespace Modules::VipCustomer::UI
