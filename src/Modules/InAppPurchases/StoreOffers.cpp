/*
 * Decides when a store offer pops up, shows it, and keeps a HUD button for an offer closed without
 * buying. Both show rules go through StoreOffersUtil, which reuses or creates a popup and raises a
 * shared show count. Closing the popup hands the offer to StoreOfferButtonsModel, which stores its
 * guid and creates the button; a click on that opens the popup again. A completed purchase reaches
 * the popup presenters, which take the offer off the HUD and close the popup. The offers
 * container, the buttons model and the popup models register in Awake and leave in OnDestroy.
 */
#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/ObservableUtils.h"
#include "Core/Utils/Helper.h"
#include "Modules/InAppPurchases/ShowStoreOfferOnNodeLevel.h"
#include "Modules/InAppPurchases/ShowStoreOfferOnStart.h"
#include "Modules/InAppPurchases/StoreOfferButtonPresenter.h"
#include "Modules/InAppPurchases/StoreOfferButtonsModel.h"
#include "Modules/InAppPurchases/StoreOffersContainer.h"
#include "Modules/InAppPurchases/StoreOffersUtil.h"
#include "Modules/InAppPurchases/UiStoreOffersPopupPresenter.h"
#include "Modules/NewLevelUI/UiNewLevelAnimation.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_ASSET(Modules::InAppPurchases::StoreOfferDefinition, "StoreOfferDefinition");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::StoreOffersContainer, "StoreOffersContainer");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::ShowStoreOfferOnStart, "ShowStoreOfferOnStart");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::ShowStoreOfferOnNodeLevel, "ShowStoreOfferOnNodeLevel");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiStoreOffersPopupModel, "UiStoreOffersPopupModel");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiStoreOffersPopupPresenter, "UiStoreOffersPopupPresenter");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiStoreOffersPopupView, "UiStoreOffersPopupView");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::StoreOfferButtonsModel, "StoreOfferButtonsModel");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::StoreOfferButtonModel, "StoreOfferButtonModel");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::StoreOfferButtonPresenter, "StoreOfferButtonPresenter");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::StoreOfferButtonView, "StoreOfferButtonView");

namespace Modules::InAppPurchases {

using Core::DependencyManagement::ZelLocator;

namespace {
// Accepts a missing text component and leaves the component alone when it already shows the value.
void SetText(engine::Text* text, const std::string& value) {
    if (text && text->GetText() != value) text->SetText(value);
}
// An offer without a product counts as not owned, so callers need no null check of their own.
bool Owned(const StoreOfferDefinition& offer) {
    const ProductDefinition* product = offer.GetProductDefinition();
    return product && product->Active.Value();
}
}  // namespace

// ---- definitions and the container -----------------------------------------

void StoreOfferDefinition::Fields(engine::FieldVisitor& v) {
    ScriptableObjectWithGuid::Fields(v);
    v.Field("_popupModel", _popupModel);
    v.Field("_productDefinition", _productDefinition);
    v.Field("_offerButtonData", _offerButtonData);
}

Core::DependencyManagement::SingleContainer<StoreOffersContainer>& StoreOffersContainer::Container =
    ZelLocator::Single<StoreOffersContainer>();

void StoreOffersContainer::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_allOffers", _allOffers);
}

void StoreOffersContainer::Awake() { Container.Attach(this); }
void StoreOffersContainer::OnDestroy() {
    Container.Detach(this);
    ZelBehaviour::OnDestroy();
}

// Linear search in list order: empty slots are skipped and the first match wins if two offers
// share a guid. Callers must handle nullptr, since a stored guid may belong to no listed offer.
StoreOfferDefinition* StoreOffersContainer::GetOfferByGuid(const std::string& guid) const {
    for (const auto& offer : _allOffers)
        if (offer.Get() && offer->guid == guid) return offer.Get();
    return nullptr;
}

// ---- util ------------------------------------------------------------------

int32_t StoreOffersUtil::ShowCount() {
    auto container = StoreOffersContainer::Container.Resolve(true);
    return container.Get() ? container->ShowCount.Value() : 0;
}

Core::DependencyManagement::EntitySet<UiStoreOffersPopupModel>& StoreOffersUtil::PopupModels() {
    return ZelLocator::Set<UiStoreOffersPopupModel>();
}

// Returns whether the product allowed an offer, not whether a popup really opened: OpenPopup's
// result is not passed on.
bool StoreOffersUtil::TryShowOffer(StoreOfferDefinition& offer) {
    const ProductDefinition* product = offer.GetProductDefinition();
    const bool can = product && product->CanBeShownInOffer();
    if (can) ShowOffer(offer);
    return can;
}

// Shows the offer without touching the show count, which is why the HUD button calls this and not
// ShowOffer. Returns nullptr when the offer has no popup prefab.
UiStoreOffersPopupModel* StoreOffersUtil::OpenPopup(StoreOfferDefinition& offer) {
    UiStoreOffersPopupModel* popup = nullptr;
    // A live popup is matched by the offer it holds, so opening the same offer twice reuses one
    // popup, while two different offers get one each.
    for (UiStoreOffersPopupModel* live : PopupModels())
        if (live->CurrentData.Value().Get() == &offer) {
            popup = live;
            break;
        }
    if (!popup) {
        const UiStoreOffersPopupModel* prefab = offer.PopupModel();
        if (!prefab) return nullptr;
        engine::GameObject& object = engine::Instantiate(prefab->gameObject());
        // Activated explicitly, so the copy appears even if the prefab was saved inactive.
        object.SetActive(true);
        popup = object.GetComponent<UiStoreOffersPopupModel>();
        if (!popup) return nullptr;
    }
    // The offer goes in before the popup turns visible, so a listener to Visible already finds the
    // right CurrentData.
    popup->CurrentData.SetValue(engine::Ref<StoreOfferDefinition>(&offer));
    popup->Visible.SetValue(true);
    return popup;
}

// Both rules end here and so share one count: an offer shown for a node level also uses up the
// allowance that ShowStoreOfferOnStart checks.
void StoreOffersUtil::ShowOffer(StoreOfferDefinition& offer) {
    OpenPopup(offer);
    if (auto container = StoreOffersContainer::Container.Resolve(true); container.Get())
        container->ShowCount.SetValue(container->ShowCount.Value() + 1);
}

// ---- the two rules ---------------------------------------------------------

void ShowStoreOfferOnStart::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_node", _node);
    v.Field("_maxShowCountPerSession", _maxShowCountPerSession);
    v.Field("_showOfferDelay", _showOfferDelay);
    v.Field("_loadOffersType", _loadOffersType);
    v.Field("_localOffers", _localOffers);
}

// The task runs on its own after Start returns; the token ties its waits to this component's life,
// so it does not go on to show an offer after the component is destroyed.
void ShowStoreOfferOnStart::Start() { ShowOffer().Forget(GetCancellationTokenOnDestroy()); }

engine::Task<> ShowStoreOfferOnStart::ShowOffer() {
    // The stored flag must be connected before it is read. With nothing stored it is true, so the
    // first run writes false and stops, and later runs read false and go on.
    Core::MVVM::ObservableUtils::ConnectPref(IsFirstLaunch, IsFirstLaunchPath, true);
    if (IsFirstLaunch.Value()) {
        IsFirstLaunch.SetValue(false);
        co_return;
    }
    // Checked once, before the waits. With a limit of 1, a count of 0 passes and a count of 1
    // stops here; a missing node counts as locked.
    if (StoreOffersUtil::ShowCount() >= _maxShowCountPerSession || !_node.Get() || !_node->Unlocked.Value()) co_return;
    if (_showOfferDelay > 0) co_await engine::Delay(_showOfferDelay, engine::TimeKind::Scaled);
    // Looks the ceremony up again on every frame, so one that registers or disappears during the
    // wait is noticed. No ceremony at all counts as finished.
    for (;;) {
        auto ceremony = NewLevelUI::UiNewLevelAnimation::Container.Resolve(true);
        if (!ceremony.Get() || !ceremony->InProgress.Value()) break;
        co_await engine::NextFrame();
    }
    // Candidates are gathered only after the waits, so a product whose state changed during the
    // delay is judged as it stands when the offer is shown.
    std::vector<StoreOfferDefinition*> candidates;
    const std::vector<engine::Ref<StoreOfferDefinition>>* source = nullptr;
    switch (_loadOffersType) {
        case LoadOffersType::Local: source = &_localOffers; break;
        case LoadOffersType::Global: source = &StoreOffersContainer::Container.Resolve()->AllOffers(); break;
        // Stops a stored value outside the enum here, before the null source would be dereferenced
        // below.
        default: throw std::out_of_range("unknown offers type");
    }
    for (const auto& offer : *source)
        if (offer.Get() && offer->GetProductDefinition() && offer->GetProductDefinition()->CanBeShownInOffer())
            candidates.push_back(offer.Get());
    // The random pick needs at least one candidate. Leaving here also keeps the show count
    // unchanged.
    if (candidates.empty()) co_return;
    StoreOffersUtil::ShowOffer(*Core::Utils::Helper::GetRandomItem(candidates));
}

void ShowStoreOfferOnNodeLevel::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_offerDefinition", _offerDefinition);
    v.Field("_targetLevel", _targetLevel);
}

// Without an offer or a product nothing is connected, and the component stays idle.
void ShowStoreOfferOnNodeLevel::Awake() {
    ProductDefinition* product = _offerDefinition.Get() ? _offerDefinition->GetProductDefinition() : nullptr;
    if (!product) return;
    // Must come before the listener is added: OnLevel can run at once for the current level, and
    // it has to see the stored flag by then. The key holds the product's guid, so two offers of
    // one product share the same stored entry.
    Core::MVVM::ObservableUtils::ConnectPref(OfferPerformed, "OfferPerformed_" + product->guid, false);
    if ((_listened = product->_progressionNode)) _listened->Progress.AddListener<&ShowStoreOfferOnNodeLevel::OnLevel>(this);
}

// Unsubscribes through `_listened`, the node Awake really subscribed to, and not by walking from
// the offer to its product again.
void ShowStoreOfferOnNodeLevel::OnDestroy() {
    if (Progression::ProgressionNode* node = _listened.Get()) node->Progress.RemoveListener<&ShowStoreOfferOnNodeLevel::OnLevel>(this);
    _listened.Reset();
    ZelBehaviour::OnDestroy();
}

void ShowStoreOfferOnNodeLevel::OnLevel(const int32_t& level) {
    // The level must match exactly: with a target of 3, a report of 3 triggers the offer, while 2
    // or 4 does nothing.
    if (OfferPerformed.Value() || level != _targetLevel || !_offerDefinition.Get()) return;
    StoreOffersUtil::TryShowOffer(*_offerDefinition);
    OfferPerformed.SetValue(true);
}

// ---- popup -----------------------------------------------------------------

void UiStoreOffersPopupModel::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
    v.Property("CurrentData", CurrentData);
    v.Property("InitiatePurchase", InitiatePurchase);
    v.Property("ClosePopup", ClosePopup);
    v.Property("PurchaseCompleted", PurchaseCompleted);
}

// Joining the set is what lets OpenPopup find this popup and reuse it.
void UiStoreOffersPopupModel::Awake() {
    StoreOffersUtil::PopupModels().Add(this);
    ClosePopup.AddListener<&UiStoreOffersPopupModel::OnClose>(this);
    PurchaseCompleted.AddListener<&UiStoreOffersPopupModel::OnPurchaseCompleted>(this);
}

void UiStoreOffersPopupModel::OnDestroy() {
    ClosePopup.RemoveListener<&UiStoreOffersPopupModel::OnClose>(this);
    PurchaseCompleted.RemoveListener<&UiStoreOffersPopupModel::OnPurchaseCompleted>(this);
    // Leaving the set keeps OpenPopup from finding a destroyed popup.
    StoreOffersUtil::PopupModels().Remove(this);
    AViewModel::OnDestroy();
}

// A bought offer's popup is destroyed, not just hidden, so it also leaves the set and any later
// opening creates a new one.
void UiStoreOffersPopupModel::OnPurchaseCompleted() { engine::Engine::Current().Destroy(&gameObject()); }

void UiStoreOffersPopupView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_priceOutput", _priceOutput);
}

void UiStoreOffersPopupView::UpdateView(const std::string& price) { SetText(_priceOutput.Get(), price); }

void UiStoreOffersPopupPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_view", _view);
    v.Field("_model", _model);
}

// `_listenedModel` remembers the subscribed model, so OnDestroy detaches from that same object
// even if `_model` has changed since. Without a model the presenter does not follow the purchase
// service either.
void UiStoreOffersPopupPresenter::Start() {
    UiStoreOffersPopupModel* model = _model.Get();
    if (!model) return;
    _listenedModel = model;
    model->CurrentData.AddListener<&UiStoreOffersPopupPresenter::OnCurrentData>(this);
    model->InitiatePurchase.AddListener<&UiStoreOffersPopupPresenter::OnInitiatePurchase>(this);
    model->ClosePopup.AddListener<&UiStoreOffersPopupPresenter::OnClosePopup>(this);
    InAppPurchaseService::Container.Observable().AddListener<&UiStoreOffersPopupPresenter::OnService>(this);
}

void UiStoreOffersPopupPresenter::OnDestroy() {
    if (UiStoreOffersPopupModel* model = _listenedModel.Get()) {
        model->CurrentData.RemoveListener<&UiStoreOffersPopupPresenter::OnCurrentData>(this);
        model->InitiatePurchase.RemoveListener<&UiStoreOffersPopupPresenter::OnInitiatePurchase>(this);
        model->ClosePopup.RemoveListener<&UiStoreOffersPopupPresenter::OnClosePopup>(this);
    }
    // The container listener goes first, so a service change can no longer subscribe this
    // presenter. The empty reference then makes OnService drop the service it still follows.
    InAppPurchaseService::Container.Observable().RemoveListener<&UiStoreOffersPopupPresenter::OnService>(this);
    OnService(engine::Ref<InAppPurchaseService>());
    if (ProductDefinition* product = _followedProduct.Get()) product->PriceString.RemoveListener<&UiStoreOffersPopupPresenter::OnPrice>(this);
    ZelBehaviour::OnDestroy();
}

// Moves the purchase listener from the old service to the new one. An empty reference only
// detaches.
void UiStoreOffersPopupPresenter::OnService(const engine::Ref<InAppPurchaseService>& service) {
    if (InAppPurchaseService* old = _service.Get())
        old->PurchaseCompleted.RemoveListener<&UiStoreOffersPopupPresenter::OnPurchaseCompleted>(this);
    _service = service;
    if (InAppPurchaseService* now = _service.Get())
        now->PurchaseCompleted.AddListener<&UiStoreOffersPopupPresenter::OnPurchaseCompleted>(this);
}

// An empty offer is ignored, so the popup keeps the last one and its price. Otherwise the old
// product's price is dropped before the new one is followed, or a late price change of the old
// product would overwrite the text.
void UiStoreOffersPopupPresenter::OnCurrentData(const engine::Ref<StoreOfferDefinition>& offer) {
    if (!offer.Get()) return;
    if (ProductDefinition* product = _followedProduct.Get()) product->PriceString.RemoveListener<&UiStoreOffersPopupPresenter::OnPrice>(this);
    _currentDefinition = offer;
    if ((_followedProduct = offer->_productDefinition))
        _followedProduct->PriceString.AddListener<&UiStoreOffersPopupPresenter::OnPrice>(this);
}

void UiStoreOffersPopupPresenter::OnPrice(const std::string& price) {
    if (UiStoreOffersPopupView* view = _view.Get()) view->UpdateView(price);
}

void UiStoreOffersPopupPresenter::OnInitiatePurchase() {
    StoreOfferDefinition* offer = _model ? _model->CurrentData.Value().Get() : nullptr;
    ProductDefinition* product = offer ? offer->GetProductDefinition() : nullptr;
    if (product) InAppPurchaseService::Container.Resolve()->InitiatePurchase(*product);
}

// An offer closed without buying moves to the HUD. `_removing` marks a close that RemoveOffer
// itself caused, which must not put the offer back.
void UiStoreOffersPopupPresenter::OnClosePopup() {
    StoreOfferDefinition* offer = _model ? _model->CurrentData.Value().Get() : nullptr;
    if (!offer || _removing || Owned(*offer)) return;
    StoreOfferButtonsModel::Container.Resolve()->Add(*offer);
}

// The service reports every completed purchase, not only those begun in this popup. The popup's
// own offer is handled first; otherwise the HUD list is searched for offers of the bought product.
void UiStoreOffersPopupPresenter::OnPurchaseCompleted(const engine::Ref<ProductDefinition>& product) {
    StoreOfferDefinition* offer = _model ? _model->CurrentData.Value().Get() : nullptr;
    if (offer && offer->GetProductDefinition() == product.Get()) {
        RemoveOffer(*offer);
        return;
    }
    auto buttons = StoreOfferButtonsModel::Container.Resolve(true);
    if (!buttons.Get()) return;
    // Copied because RemoveOffer changes the listed offers while this loop runs.
    const std::vector<engine::Ref<StoreOfferDefinition>> snapshot = buttons->ButtonsData.Value().Offers;
    for (const auto& listed : snapshot)
        if (listed.Get() && listed->GetProductDefinition() == product.Get()) RemoveOffer(*listed);
}

// The HUD entry is removed even when the popup is hidden; the closing steps below run only for a
// visible one.
void UiStoreOffersPopupPresenter::RemoveOffer(StoreOfferDefinition& offer) {
    if (auto buttons = StoreOfferButtonsModel::Container.Resolve(true); buttons.Get()) buttons->Remove(offer);
    UiStoreOffersPopupModel* model = _model.Get();
    if (!model || !model->Visible.Value()) return;
    // Emit calls OnClosePopup before it returns, so the flag has to surround it. Without it, a
    // product not yet marked active would get its HUD button back.
    _removing = true;
    model->ClosePopup.Emit();
    _removing = false;
    // Comes last because the model answers it by destroying the popup's game object.
    model->PurchaseCompleted.Emit();
}

// ---- HUD buttons -----------------------------------------------------------

void to_json(nlohmann::json& j, const OfferButtonsData& data) { j = nlohmann::json{{"OfferGuids", data.OfferGuids}}; }

// Only guids are stored. A missing key or a wrong type throws from the JSON library; the object
// references are cleared here and filled again from the guids by InstantiateButtons.
void from_json(const nlohmann::json& j, OfferButtonsData& data) {
    data.OfferGuids = j.at("OfferGuids").get<std::vector<std::string>>();
    data.Offers.clear();
}

Core::DependencyManagement::SingleContainer<StoreOfferButtonsModel>& StoreOfferButtonsModel::Container =
    ZelLocator::Single<StoreOfferButtonsModel>();

void StoreOfferButtonsModel::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_maxButtonsCount", _maxButtonsCount);
    v.Field("_buttonsRoot", _buttonsRoot);
    v.Field("_buttonPrefab", _buttonPrefab);
}

// Stored guids are loaded first, buttons are built from them, and only then is the model
// registered, so whoever resolves it finds the list already trimmed.
void StoreOfferButtonsModel::Awake() {
    Core::MVVM::ObservableUtils::ConnectPref(ButtonsData, OfferButtonsPath, OfferButtonsData{});
    InstantiateButtons();
    Container.Attach(this);
}

void StoreOfferButtonsModel::OnDestroy() {
    Container.Detach(this);
    AViewModel::OnDestroy();
}

void StoreOfferButtonsModel::Touch() {
    OfferButtonsData copy = ButtonsData.Value();
    ButtonsData.SetValue(std::move(copy));
}

// Needs StoreOffersContainer to be registered already, since guids are turned into offers through
// it. Without it no button appears and nothing is removed, and the stored guids stay for the next
// start.
void StoreOfferButtonsModel::InstantiateButtons() {
    auto container = StoreOffersContainer::Container.Resolve(true);
    auto find = [&](const std::string& guid) { return container.Get() ? container->GetOfferByGuid(guid) : nullptr; };
    std::vector<StoreOfferDefinition*> removal;
    const std::vector<std::string> stored = ButtonsData.Value().OfferGuids;
    for (const std::string& guid : stored)
        if (StoreOfferDefinition* offer = find(guid); offer && Owned(*offer)) removal.push_back(offer);
    // Frees one place for a new offer: with a limit of 2 and A, B stored, A goes and B stays. The
    // count is taken before owned offers go, so A, B, C with B owned leaves just C. A limit of 0
    // turns this off and keeps front() away from an empty list.
    if (_maxButtonsCount != 0 && static_cast<int32_t>(stored.size()) >= _maxButtonsCount)
        if (StoreOfferDefinition* oldest = find(stored.front())) removal.push_back(oldest);
    // An owned offer that is also the oldest is listed twice; only its first occurrence is acted
    // on.
    for (size_t i = 0; i < removal.size(); ++i)
        if (std::find(removal.begin(), removal.begin() + static_cast<std::ptrdiff_t>(i), removal[i]) ==
            removal.begin() + static_cast<std::ptrdiff_t>(i))
            Remove(*removal[i]);
    const std::vector<std::string> remaining = ButtonsData.Value().OfferGuids;
    for (const std::string& guid : remaining) {
        StoreOfferDefinition* offer = find(guid);
        if (!offer) continue;
        // Written in place without SetValue: Offers is not part of the stored JSON and the guids
        // are unchanged, so there is nothing to save.
        OfferButtonsData& data = const_cast<OfferButtonsData&>(ButtonsData.Value());
        if (std::find(data.Offers.begin(), data.Offers.end(), engine::Ref<StoreOfferDefinition>(offer)) == data.Offers.end())
            data.Offers.emplace_back(offer);
        InstantiateButton(*offer);
    }
}

// Does nothing for an offer with its button data disabled, an owned product, or an offer already
// listed by reference or by guid.
void StoreOfferButtonsModel::Add(StoreOfferDefinition& offer) {
    if (!offer.GetOfferButtonData().IsEnabled() || Owned(offer)) return;
    OfferButtonsData data = ButtonsData.Value();
    if (std::find(data.Offers.begin(), data.Offers.end(), engine::Ref<StoreOfferDefinition>(&offer)) != data.Offers.end() ||
        std::find(data.OfferGuids.begin(), data.OfferGuids.end(), offer.guid) != data.OfferGuids.end())
        return;
    // The button is created before the new list is set, so a listener to ButtonsData finds it in
    // InstantiatedButtons. Without a prefab the guid is still stored.
    InstantiateButton(offer);
    data.OfferGuids.push_back(offer.guid);
    data.Offers.emplace_back(&offer);
    ButtonsData.SetValue(std::move(data));
}

// Works on a copy and clears both lists, since an offer may be known by guid alone, as at startup
// before Offers is filled.
void StoreOfferButtonsModel::Remove(StoreOfferDefinition& offer) {
    OfferButtonsData data = ButtonsData.Value();
    const bool hadOffer = std::erase(data.Offers, engine::Ref<StoreOfferDefinition>(&offer)) > 0;
    const bool hadGuid = std::erase(data.OfferGuids, offer.guid) > 0;
    if (hadOffer || hadGuid)
        for (const auto& button : _instantiatedButtons)
            if (button.Get() && button->CurrentData.Value().Get() == &offer) {
                // RemoveButton erases from the vector being walked, so the loop must end right
                // after it.
                RemoveButton(*button);
                break;
            }
    // Only a changed guid list is worth saving and announcing; a change to the references alone is
    // written in place.
    if (hadGuid)
        ButtonsData.SetValue(std::move(data));
    else if (hadOffer)
        const_cast<OfferButtonsData&>(ButtonsData.Value()).Offers = std::move(data.Offers);
}

// Creates nothing for an owned offer or without a prefab. With no `_buttonsRoot` the button gets
// no parent.
void StoreOfferButtonsModel::InstantiateButton(StoreOfferDefinition& offer) {
    const StoreOfferButtonModel* prefab = _buttonPrefab.Get();
    if (Owned(offer) || !prefab) return;
    engine::GameObject& object =
        engine::Instantiate(prefab->gameObject(), _buttonsRoot ? &_buttonsRoot->transform() : nullptr);
    object.SetActive(true);
    auto* button = object.GetComponent<StoreOfferButtonModel>();
    if (!button) return;
    button->CurrentData.SetValue(engine::Ref<StoreOfferDefinition>(&offer));
    // Tracked here so that Remove can later find the button by its offer.
    _instantiatedButtons.emplace_back(button);
}

// Taken off the list before it is destroyed, so InstantiatedButtons does not keep a button that is
// going away.
void StoreOfferButtonsModel::RemoveButton(StoreOfferButtonModel& button) {
    std::erase(_instantiatedButtons, engine::Ref<StoreOfferButtonModel>(&button));
    engine::Engine::Current().Destroy(&button.gameObject());
}

void StoreOfferButtonView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_icon", _icon);
    v.Field("_text", _text);
}

void StoreOfferButtonView::UpdateView(engine::Sprite* icon, const std::string& text) {
    if (_icon) _icon->sprite = icon;
    SetText(_text.Get(), text);
}

void StoreOfferButtonPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_model", _model);
    v.Field("_view", _view);
}

void StoreOfferButtonPresenter::Start() {
    // Assigns and tests in one step: without a model nothing is subscribed, and OnDestroy then has
    // nothing to undo.
    if (!(_listened = _model)) return;
    _listened->CurrentData.AddListener<&StoreOfferButtonPresenter::OnCurrentData>(this);
    _listened->Clicked.AddListener<&StoreOfferButtonPresenter::OnClicked>(this);
}

void StoreOfferButtonPresenter::OnDestroy() {
    if (StoreOfferButtonModel* model = _listened.Get()) {
        model->CurrentData.RemoveListener<&StoreOfferButtonPresenter::OnCurrentData>(this);
        model->Clicked.RemoveListener<&StoreOfferButtonPresenter::OnClicked>(this);
    }
    ZelBehaviour::OnDestroy();
}

// An empty offer leaves the former icon and text in place.
void StoreOfferButtonPresenter::OnCurrentData(const engine::Ref<StoreOfferDefinition>& offer) {
    if (offer.Get() && _view)
        _view->UpdateView(offer->GetOfferButtonData().Icon(), offer->GetOfferButtonData().Text());
}

// Reads the offer at the moment of the click, so a button given another offer opens the new one.
void StoreOfferButtonPresenter::OnClicked() {
    if (StoreOfferDefinition* offer = _model ? _model->CurrentData.Value().Get() : nullptr) StoreOffersUtil::OpenPopup(*offer);
}

}  // namespace Modules::InAppPurchases
