/*
 * Decides when the shared purchase popup appears, fills it and carries a press of its buy button
 * to the purchase service. Callers find the popup through its Container and hand it a
 * PurchasePopupData; Show stores the data and then raises Visible. The presenter copies the data
 * into the view, starts the purchase and hides the popup once that product is bought.
 * ShowNoAdsPopup and ShowBoosterPopupAfterFirstAppearing go through TryShow, while the no-ads
 * button calls Show directly. Subscriptions are undone in OnDisable or OnDestroy, matching the
 * place where they were made.
 */
#include "Modules/InAppPurchases/UiPurchasesPopup.h"

#include <limits>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/InAppPurchases/CanvasNoAdsButton.h"
#include "Modules/InAppPurchases/PurchasePopupDataContainer.h"
#include "Modules/InAppPurchases/ShowBoosterPopupAfterFirstAppearing.h"
#include "Modules/InAppPurchases/ShowNoAdsPopup.h"
#include "Modules/InAppPurchases/UiNoAdsButtonPresenter.h"
#include "Modules/InAppPurchases/UiPurchasesPopupPresenter.h"
#include "engine/Random.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiPurchasesPopup, "UiPurchasesPopup");
ENGINE_REGISTER_ASSET(Modules::InAppPurchases::PurchasePopupDataContainer, "PurchasePopupDataContainer");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiPurchasesPopupView, "UiPurchasesPopupView");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiPurchasesPopupPresenter, "UiPurchasesPopupPresenter");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::ShowNoAdsPopup, "ShowNoAdsPopup");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::ShowBoosterPopupAfterFirstAppearing, "ShowBoosterPopupAfterFirstAppearing");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::CanvasNoAdsButton, "CanvasNoAdsButton");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiNoAdsButtonModel, "UiNoAdsButtonModel");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiNoAdsButtonView, "UiNoAdsButtonView");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiNoAdsButtonPresenter, "UiNoAdsButtonPresenter");

namespace Modules::InAppPurchases {

namespace {
// A missing text is skipped, and so is an equal string, so refilling the popup with the same data
// does not set the texts again.
void SetText(engine::Text* text, const std::string& value) {
    if (text && text->GetText() != value) text->SetText(value);
}
}  // namespace

::Core::DependencyManagement::SingleContainer<UiPurchasesPopup>& UiPurchasesPopup::Container =
    ::Core::DependencyManagement::ZelLocator::Single<UiPurchasesPopup>();

void UiPurchasesPopup::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_showPopupChanceType", _showPopupChanceType);
    v.Field("_showPopupChance", _showPopupChance);
}

void UiPurchasesPopup::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
    v.Property("CloseButton", CloseButton);
}

// Attaching here is what lets the other classes resolve the popup through Container; OnDestroy
// undoes both steps.
void UiPurchasesPopup::Awake() {
    Container.Attach(this);
    CloseButton.AddListener<&UiPurchasesPopup::Close>(this);
}

void UiPurchasesPopup::OnDestroy() {
    Container.Detach(this);
    CloseButton.RemoveListener<&UiPurchasesPopup::Close>(this);
    AViewModel::OnDestroy();
}

bool UiPurchasesPopup::CheckForPossibility(const Progression::ProgressionNode& counter, bool isFirstLaunch) const {
    if (counter.Progress.Value() == 0 || isFirstLaunch) return true;
    switch (_showPopupChanceType) {
        // With the default chance of 0.5, a drawn 0.3 shows the popup and 0.7 does not; a chance
        // of 1 passes for every draw.
        case ShowPopupChanceType::Custom: return engine::Random::value() <= _showPopupChance;
        // Levels 1, 3 and 5 show, 2 and 4 do not. Level 0 was already answered above, so the first
        // level refused here is 2.
        case ShowPopupChanceType::EverySecond: return counter.Progress.Value() % 2 != 0;
        default: return false;
    }
}

// The result tells the caller whether the popup was shown. The counter is only read, so raising it
// is left to the caller.
bool UiPurchasesPopup::TryShow(const PurchasePopupData& data, const Progression::ProgressionNode& counter,
                               bool isFirstLaunch) {
    const bool show = CheckForPossibility(counter, isFirstLaunch);
    if (show) Show(data);
    return show;
}

void UiPurchasesPopup::Show(const PurchasePopupData& data) {
    // The data goes in before Visible changes, so code reacting to Visible already finds the new
    // product.
    CurrentPurchaseData.SetValue(data);
    Visible.SetValue(true);
}

// ---- presenter and view ----------------------------------------------------

void UiPurchasesPopupView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_icon", _icon);
    v.Field("_purchaseButton", _purchaseButton);
    v.Field("_popupTitle", _popupTitle);
    v.Field("_purchaseTitle", _purchaseTitle);
    v.Field("_purchaseDescription", _purchaseDescription);
    v.Field("_purchaseButtonText", _purchaseButtonText);
}

void UiPurchasesPopupView::OnEnable() {
    // The assignment inside the condition both remembers the button and tests it for null.
    // OnDisable then removes the listener from that same button, even if `_purchaseButton` was
    // changed in between.
    if ((_listened = _purchaseButton)) _listened->AddListener(engine::Listener<void()>::Of<&UiPurchasesPopupView::OnClick>(this));
}

void UiPurchasesPopupView::OnDisable() {
    if (engine::Button* b = _listened.Get()) b->RemoveListener(engine::Listener<void()>::Of<&UiPurchasesPopupView::OnClick>(this));
    _listened.Reset();
}

void UiPurchasesPopupView::UpdateView(const PurchasePopupData& data) {
    if (_icon) _icon->sprite = data.Icon();
    SetText(_popupTitle.Get(), data.PopupTitle());
    SetText(_purchaseTitle.Get(), data.PurchaseTitle());
    SetText(_purchaseDescription.Get(), data.PurchaseDescription());
    // Takes the price as it stands at this call; data without a product gives an empty button
    // text.
    SetText(_purchaseButtonText.Get(), data.Definition ? data.Definition->PriceString.Value() : std::string());
}

void UiPurchasesPopupPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_popup", _popup);
    v.Field("_popupView", _popupView);
}

void UiPurchasesPopupPresenter::Awake() {
    // These two subscriptions last from Awake to OnDestroy, so data offered while this component
    // is disabled still reaches the view. Only the purchase service is tied to OnEnable and
    // OnDisable.
    if ((_listenedPopup = _popup)) _listenedPopup->CurrentPurchaseData.AddListener<&UiPurchasesPopupPresenter::OnData>(this);
    if ((_listenedView = _popupView)) _listenedView->ButtonClicked.AddListener<&UiPurchasesPopupPresenter::OnPurchase>(this);
}

void UiPurchasesPopupPresenter::OnEnable() {
    // Refills the view from the data the popup already holds, which covers an offer made before
    // this component was listening.
    if (_popup) OnData(_popup->CurrentPurchaseData.Value());
    InAppPurchaseService::Container.Observable().AddListener<&UiPurchasesPopupPresenter::OnService>(this);
}

void UiPurchasesPopupPresenter::OnDisable() {
    InAppPurchaseService::Container.Observable().RemoveListener<&UiPurchasesPopupPresenter::OnService>(this);
    // An empty reference makes OnService drop the PurchaseCompleted listener and forget the
    // service. The container listener is removed first, so a later change of service no longer
    // reaches this component.
    OnService(engine::Ref<InAppPurchaseService>());
}

void UiPurchasesPopupPresenter::OnDestroy() {
    if (UiPurchasesPopup* popup = _listenedPopup.Get())
        popup->CurrentPurchaseData.RemoveListener<&UiPurchasesPopupPresenter::OnData>(this);
    if (UiPurchasesPopupView* view = _listenedView.Get())
        view->ButtonClicked.RemoveListener<&UiPurchasesPopupPresenter::OnPurchase>(this);
    ZelBehaviour::OnDestroy();
}

// Moves the PurchaseCompleted listener from the old service to the new one. The old one must be
// let go before `_service` is overwritten, or the listener would stay on it with no reference left
// to remove it by. Either side may be null.
void UiPurchasesPopupPresenter::OnService(const engine::Ref<InAppPurchaseService>& service) {
    if (InAppPurchaseService* old = _service.Get())
        old->PurchaseCompleted.RemoveListener<&UiPurchasesPopupPresenter::OnPurchaseCompleted>(this);
    _service = service;
    if (InAppPurchaseService* now = _service.Get())
        now->PurchaseCompleted.AddListener<&UiPurchasesPopupPresenter::OnPurchaseCompleted>(this);
}

// Unset data leaves the view as it was instead of clearing it.
void UiPurchasesPopupPresenter::OnData(const std::optional<PurchasePopupData>& data) {
    if (data && _popupView) _popupView->UpdateView(*data);
}

void UiPurchasesPopupPresenter::OnPurchase() {
    UiPurchasesPopup* popup = _popup.Get();
    ProductDefinition* product = popup ? popup->Product() : nullptr;
    // A press counts only while the popup is open and has a product, so one that arrives after
    // Close starts no purchase.
    if (!popup || !popup->Visible.Value() || !product) return;
    // The popup stays open while the purchase runs; OnPurchaseCompleted hides it, so a purchase
    // that does not complete leaves the offer on screen until it is closed.
    InAppPurchaseService::Container.Resolve()->InitiatePurchase(*product);
}

void UiPurchasesPopupPresenter::OnPurchaseCompleted(const engine::Ref<ProductDefinition>& product) {
    // Products are compared by address, so completing a different purchase leaves the popup open.
    // The null test keeps a popup without a product from matching an empty reference.
    if (UiPurchasesPopup* popup = _popup.Get(); popup && popup->Product() && popup->Product() == product.Get())
        popup->Visible.SetValue(false);
}

// ---- callers ---------------------------------------------------------------

void ShowNoAdsPopup::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_purchasePopupData", _purchasePopupData);
    v.Field("_noAdsNode", _noAdsNode);
    v.Field("_counter", _counter);
}

void ShowNoAdsPopup::OnEnable() {
    Ads::Interstitial::ServiceInterstitial::Container.Observable().AddListener<&ShowNoAdsPopup::OnService>(this);
}

void ShowNoAdsPopup::OnDisable() {
    Ads::Interstitial::ServiceInterstitial::Container.Observable().RemoveListener<&ShowNoAdsPopup::OnService>(this);
    OnService(engine::Ref<Ads::Interstitial::ServiceInterstitial>());
}

// Runs when the container's service changes, and from OnDisable with an empty reference. The
// Closed listener leaves the old service before the new one is stored, so it sits on one service
// at a time.
void ShowNoAdsPopup::OnService(const engine::Ref<Ads::Interstitial::ServiceInterstitial>& service) {
    if (auto* old = _service.Get()) old->Closed.RemoveListener<&ShowNoAdsPopup::OnInterstitialClosed>(this);
    _service = service;
    if (auto* now = _service.Get()) now->Closed.AddListener<&ShowNoAdsPopup::OnInterstitialClosed>(this);
}

// Offers no-ads after an interstitial closes, unless the product is active, the no-ads node is
// above 0 or the counter is above 0. The counter is the memory between closings: once it is above
// 0, later ones return early.
void ShowNoAdsPopup::OnInterstitialClosed() {
    const PurchasePopupDataContainer* data = _purchasePopupData.Get();
    Progression::ProgressionNode* counter = _counter.Get();
    if (!data || !counter) return;
    const ProductDefinition* product = data->Data().Definition.Get();
    if ((product && product->Active.Value()) || (_noAdsNode && _noAdsNode->Progress.Value() > 0) ||
        counter->Progress.Value() > 0)
        return;
    // Resolve may come back empty, hence the test. At counter level 0 the last argument is true,
    // so TryShow shows the popup without asking the chance rule.
    if (auto popup = UiPurchasesPopup::Container.Resolve(true); popup.Get())
        popup->TryShow(data->Data(), *counter, counter->Progress.Value() == 0);
    // Runs whether or not a popup was found; the early returns above leave the counter untouched.
    counter->Upgrade(false);
}

void ShowBoosterPopupAfterFirstAppearing::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_minLaunchCount", _minLaunchCount);
    v.Field("_purchasePopupData", _purchasePopupData);
    v.Field("_boosterStateTracker", _boosterStateTracker);
}

// An infinite booster gets the largest float added as seconds and no listener, so `_listened`
// stays empty and OnDestroy has nothing to undo. A tracker without a booster is still listened to,
// since OnStatus looks the booster up again for each status.
void ShowBoosterPopupAfterFirstAppearing::Start() {
    Boosters::ServiceBoosterStateTracker* tracker = _boosterStateTracker.Get();
    Boosters::BoosterDefinition* booster = tracker ? tracker->booster.Get() : nullptr;
    if (!tracker) return;
    if (booster && booster->IsInfinite()) {
        booster->AddSeconds(std::numeric_limits<float>::max());
        return;
    }
    _listened = tracker;
    tracker->BoosterStatusChanged.AddListener<&ShowBoosterPopupAfterFirstAppearing::OnStatus>(this);
}

void ShowBoosterPopupAfterFirstAppearing::OnDestroy() {
    if (auto* tracker = _listened.Get())
        tracker->BoosterStatusChanged.RemoveListener<&ShowBoosterPopupAfterFirstAppearing::OnStatus>(this);
    ZelBehaviour::OnDestroy();
}

void ShowBoosterPopupAfterFirstAppearing::OnStatus(const Boosters::BoosterStateTrackerPayload& status) {
    Boosters::BoosterDefinition* booster = _listened ? _listened->booster.Get() : nullptr;
    // Infinity is tested again because the booster may have become infinite after Start. A payload
    // whose Status is true is ignored.
    if (!booster || booster->IsInfinite() || status.Status) return;
    if (status.TotalAmount < _minLaunchCount || !booster->launchCounter) return;
    // With `_minLaunchCount` at 3, a total of 2 has already returned above, 3 counts as the first
    // launch and shows at once, and 4 follows the chance rule unless the launch counter is at 0.
    if (auto popup = UiPurchasesPopup::Container.Resolve(true); popup.Get())
        popup->TryShow(_purchasePopupData, *booster->launchCounter, status.TotalAmount == _minLaunchCount);
}

void CanvasNoAdsButton::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_noAdsNode", _noAdsNode);
    v.Field("_noAdsCounterNode", _noAdsCounterNode);
}

// Refresh sets the state at once, then both nodes keep it current. Listening runs from Start to
// OnDestroy, not with OnEnable and OnDisable, because Refresh can deactivate this very object and
// a hidden button must still hear the change that brings it back.
void CanvasNoAdsButton::Start() {
    Refresh();
    if (_noAdsNode) _noAdsNode->OnProgress.AddListener<&CanvasNoAdsButton::Refresh>(this);
    if (_noAdsCounterNode) _noAdsCounterNode->OnProgress.AddListener<&CanvasNoAdsButton::Refresh>(this);
    _listening = true;
}

void CanvasNoAdsButton::OnDestroy() {
    // An object destroyed before its Start ran has added no listeners, so there are none to
    // remove.
    if (_listening) {
        if (_noAdsNode) _noAdsNode->OnProgress.RemoveListener<&CanvasNoAdsButton::Refresh>(this);
        if (_noAdsCounterNode) _noAdsCounterNode->OnProgress.RemoveListener<&CanvasNoAdsButton::Refresh>(this);
    }
    AViewModel::OnDestroy();
}

void CanvasNoAdsButton::Refresh() {
    // No-ads level 0 with counter level 1 shows the button; counter level 0, no-ads level 1 or a
    // missing node hides it.
    const bool show = _noAdsNode && _noAdsCounterNode && _noAdsNode->Progress.Value() <= 0 &&
                      _noAdsCounterNode->Progress.Value() > 0;
    gameObject().SetActive(show);
}

void UiNoAdsButtonView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_button", _button);
}

void UiNoAdsButtonView::OnEnable() {
    if ((_listened = _button)) _listened->AddListener(engine::Listener<void()>::Of<&UiNoAdsButtonView::OnClick>(this));
}

void UiNoAdsButtonView::OnDisable() {
    if (engine::Button* b = _listened.Get()) b->RemoveListener(engine::Listener<void()>::Of<&UiNoAdsButtonView::OnClick>(this));
    _listened.Reset();
}

void UiNoAdsButtonPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_dataContainer", _dataContainer);
    v.Field("_buttonModel", _buttonModel);
    v.Field("_buttonView", _buttonView);
}

// The popup is looked up once and kept for both directions: its Visible drives the button, and a
// click opens it. When none is found, OnClicked does nothing.
void UiNoAdsButtonPresenter::Start() {
    if ((_popup = UiPurchasesPopup::Container.Resolve(true)))
        _popup->Visible.AddListener<&UiNoAdsButtonPresenter::OnPopupVisible>(this);
    if ((_listenedView = _buttonView)) _listenedView->Clicked.AddListener<&UiNoAdsButtonPresenter::OnClicked>(this);
}

void UiNoAdsButtonPresenter::OnDestroy() {
    if (UiPurchasesPopup* popup = _popup.Get()) popup->Visible.RemoveListener<&UiNoAdsButtonPresenter::OnPopupVisible>(this);
    if (UiNoAdsButtonView* view = _listenedView.Get()) view->Clicked.RemoveListener<&UiNoAdsButtonPresenter::OnClicked>(this);
    ZelBehaviour::OnDestroy();
}

// Only the model's flag changes here; the presenter stays subscribed and can show the button again
// when the popup closes.
void UiNoAdsButtonPresenter::OnPopupVisible(const bool& visible) {
    if (_buttonModel) _buttonModel->Visible.SetValue(!visible);
}

// Calls Show, not TryShow: the player asked for the popup, so neither the chance rule nor a
// counter plays a part.
void UiNoAdsButtonPresenter::OnClicked() {
    UiPurchasesPopup* popup = _popup.Get();
    if (popup && _dataContainer) popup->Show(_dataContainer->Data());
}

}  // namespace Modules::InAppPurchases
