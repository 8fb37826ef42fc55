/*
 * Implements three kinds of shop card: a product sold by the store, an exchange of one loot for
 * another, and a daily reward earned through a rewarded ad. In each, a model holds authored fields
 * and observable values, a view shows them, and a presenter listens to the model and to outside
 * services, pushes changes into the view and carries out clicks. The presenters subscribe in Awake
 * or Start and unsubscribe in OnDestroy, so they keep listening while a card is hidden. Amounts
 * that grow with progress are looked up by a level index first and by the reward node's progress
 * second.
 */
#include <algorithm>

#include "Core/MVVM/ObservableUtils.h"
#include "Core/Utils/SiNumber.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/InAppPurchases/DailyRewardShopCardPresenter.h"
#include "Modules/InAppPurchases/LootForLootCardPresenter.h"
#include "Modules/InAppPurchases/PurchaseProductPresenter.h"
#include "Modules/InAppPurchases/ShopCardGroup.h"
#include "Modules/InAppPurchases/ShopCardsSeparator.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/LevelsMap/LevelMapPartModel.h"
#include "Modules/LevelsMap/LevelsMapModel.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/RechargeableActions/FakeTimerOfferButtonViewModel.h"
#include "engine/ContentError.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::PurchaseProductCard, "PurchaseProductCard");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::PurchaseProductPresenter, "PurchaseProductPresenter");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::PurchaseProductView, "PurchaseProductView");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::LootForLootCardModel, "LootForLootCardModel");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::LootForLootCardPresenter, "LootForLootCardPresenter");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::LootForLootCardView, "LootForLootCardView");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::DailyRewardShopCardModel, "DailyRewardShopCardModel");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::DailyRewardShopCardPresenter, "DailyRewardShopCardPresenter");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::DailyRewardShopCardView, "DailyRewardShopCardView");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::GetDailyRewardOnActionPerformed, "GetDailyRewardOnActionPerformed");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::ShopCardGroup, "ShopCardGroup");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::ShopCardsSeparator, "ShopCardsSeparator");

namespace Modules::InAppPurchases {

namespace {

// Writes only when the text differs, so repeated refreshes such as timer ticks leave an unchanged
// text alone.
void SetText(engine::Text* text, const std::string& value) {
    if (text && text->GetText() != value) text->SetText(value);
}

// Null when the map model does not resolve or has no current part, so callers check before use.
LevelsMap::CafeData* CurrentCafe() {
    auto map = LevelsMap::LevelsMapModel::Container().Resolve(true);
    LevelsMap::LevelMapPartModel* part = map.Get() ? map->CurrentLevelPart.Value().Get() : nullptr;
    return part ? part->CafeData() : nullptr;
}

int32_t LevelIndex() {
    auto manager = LevelManagement::Manager::ServiceSceneManager::Container.Resolve(true);
    return manager.Get() ? manager->Current.Value() : 0;
}

// Picks the entry at an index forced into the list's range: with three entries, index 7 gives
// entry 2 and index -1 gives entry 0. An empty list must be tested first, because size - 1 would
// be -1, below the lower bound given to std::clamp. The result points into the list and is valid
// only while the list is unchanged.
template <class T>
const T* Clamped(const std::vector<T>& list, int32_t index) {
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(list.size()) - 1))];
}

// Needs both the unlock and the level: a locked node at level 5 fails a minimum of 3, and so does
// an unlocked node at level 2. A missing node counts as not reached.
bool NodeAtLeast(const Progression::ProgressionNode* node, int32_t level) {
    return node && node->Unlocked.Value() && node->Progress.Value() >= level;
}

}  // namespace

// ---- product card ----------------------------------------------------------

void PurchaseProductCard::Fields(engine::FieldVisitor& v) {
    ShopCardModel::Fields(v);
    v.Field("_minNodeLevel", _minNodeLevel);
    v.Field("_definition", _definition);
}

Progression::ProgressionNode* PurchaseProductCard::Node() const {
    return _definition.Get() ? _definition->_progressionNode.Get() : nullptr;
}

// -1 marks a missing node, apart from a real node still at level 0.
int32_t PurchaseProductCard::UnlockedNodeLevel() const { return Node() ? Node()->Progress.Value() : -1; }

bool PurchaseProductCard::IsUnlocked() const { return NodeAtLeast(Node(), _minNodeLevel); }
bool PurchaseProductCard::IsPerformed() const { return _definition.Get() && _definition->Active.Value(); }

void PurchaseProductView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_purchaseButton", _purchaseButton);
    v.Field("_price", _price);
}

void PurchaseProductView::OnEnable() {
    if ((_listened = _purchaseButton))
        _listened->AddListener(engine::Listener<void()>::Of<&PurchaseProductView::OnClick>(this));
}

void PurchaseProductView::OnDisable() {
    if (engine::Button* b = _listened.Get()) b->RemoveListener(engine::Listener<void()>::Of<&PurchaseProductView::OnClick>(this));
    _listened.Reset();
}

void PurchaseProductView::UpdatePrice(const std::string& text) { SetText(_price.Get(), text); }

void PurchaseProductView::UpdateButtonActive(bool interactable) {
    if (_purchaseButton) _purchaseButton->interactable = interactable;
}

void PurchaseProductPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_purchaseProductCard", _purchaseProductCard);
    v.Field("_productView", _productView);
}

// Connects the service and the view before looking for a product; without one, OnClicked and the
// refreshes do nothing. The product and node found here are kept, so OnDestroy unsubscribes from
// the same objects even if the card's definition changes later.
void PurchaseProductPresenter::Awake() {
    _inAppPurchaseService = InAppPurchaseService::Container.Resolve(true);
    if (InAppPurchaseService* service = _inAppPurchaseService.Get())
        service->PurchaseCompleted.AddListener<&PurchaseProductPresenter::OnPurchaseCompleted>(this);
    if (PurchaseProductView* view = _productView.Get())
        view->ButtonClicked.AddListener<&PurchaseProductPresenter::OnClicked>(this);
    PurchaseProductCard* card = _purchaseProductCard.Get();
    if (!card || !card->Definition()) return;
    _product = card->Definition();
    _product->DataInstalled.AddListener<&PurchaseProductPresenter::RefreshView>(this);
    _product->Active.AddListener<&PurchaseProductPresenter::OnActive>(this);
    if ((_node = card->Node())) _node->Progress.AddListener<&PurchaseProductPresenter::OnNodeLevel>(this);
}

// Shows the price and ownership already known, as DataInstalled may have fired before Awake
// subscribed.
void PurchaseProductPresenter::Start() { RefreshView(); }

void PurchaseProductPresenter::OnDestroy() {
    if (InAppPurchaseService* service = _inAppPurchaseService.Get())
        service->PurchaseCompleted.RemoveListener<&PurchaseProductPresenter::OnPurchaseCompleted>(this);
    if (PurchaseProductView* view = _productView.Get())
        view->ButtonClicked.RemoveListener<&PurchaseProductPresenter::OnClicked>(this);
    if (ProductDefinition* product = _product.Get()) {
        product->DataInstalled.RemoveListener<&PurchaseProductPresenter::RefreshView>(this);
        product->Active.RemoveListener<&PurchaseProductPresenter::OnActive>(this);
    }
    if (Progression::ProgressionNode* node = _node.Get()) node->Progress.RemoveListener<&PurchaseProductPresenter::OnNodeLevel>(this);
    ZelBehaviour::OnDestroy();
}

// Only starts the purchase; the card changes later, when PurchaseCompleted or the product's Active
// calls back.
void PurchaseProductPresenter::OnClicked() {
    ProductDefinition* product = _product.Get();
    InAppPurchaseService* service = _inAppPurchaseService.Get();
    if (product && service) service->InitiatePurchase(*product);
}

// Refreshes everything on DataInstalled, because the store's data can change the price text and
// also the ProductType that the button and the card depend on.
void PurchaseProductPresenter::RefreshView() {
    if (PurchaseProductView* view = _productView.Get(); view && _product)
        view->UpdatePrice(_product->PriceString.Value());
    RefreshButton();
    RefreshCard();
}

// Reads the observable ProductType, so the result can change once the store's data arrives. A
// consumable can be bought repeatedly, while an owned non-consumable turns the button off.
void PurchaseProductPresenter::RefreshButton() {
    PurchaseProductView* view = _productView.Get();
    ProductDefinition* product = _product.Get();
    if (!view || !product) return;
    switch (product->ProductType.Value()) {
        case ProductType::Consumable: view->UpdateButtonActive(true); break;
        case ProductType::NonConsumable:
            view->UpdateButtonActive(!product->Active.Value() && !product->HasActiveDefinitionInBundle());
            break;
        // Subscription and Unknown leave the button in its last state.
        default: break;
    }
}

// Hides the card if any one of three conditions holds. Active counts only together with
// NonConsumable, so an active consumable is not hidden for being active. A hidden card still hears
// its node's level change and is shown again once _minNodeLevel is reached and nothing else hides
// it.
void PurchaseProductPresenter::RefreshCard() {
    PurchaseProductView* view = _productView.Get();
    PurchaseProductCard* card = _purchaseProductCard.Get();
    ProductDefinition* product = _product.Get();
    if (!view || !card || !product) return;
    const bool hidden = !card->IsUnlocked() || product->HasActiveDefinitionInBundle() ||
                        (product->Active.Value() && product->ProductType.Value() == ProductType::NonConsumable);
    if (hidden)
        view->Hide();
    else
        view->Show();
}

// ---- loot for loot ---------------------------------------------------------

void LootForLootCardModel::Fields(engine::FieldVisitor& v) {
    ShopCardModel::Fields(v);
    v.Field("_node", _node);
    v.Field("_cost", _cost);
    v.Field("_levels", _levels);
}

void LootForLootCardModel::Properties(Core::MVVM::PropertyVisitor& v) {
    ShopCardModel::Properties(v);
    v.Property("RewardLootData", RewardLootData);
    v.Property("CostLootData", CostLootData);
}

// Stops on content that could not yield an amount: no levels, or a level with no amounts. The
// error points at the exact entry, such as /fields/_levels/2/_rewards for the third level. With
// both checks passed, the two Clamped lookups in UpdateRewardData find an entry for any index.
void LootForLootCardModel::Awake() {
    const std::string where = "LootForLootCardModel on " + gameObject().name();
    if (_levels.empty()) throw engine::ContentError(where, "/fields/_levels", "an exchange card needs at least one level");
    for (size_t i = 0; i < _levels.size(); ++i)
        if (_levels[i]._rewards.empty())
            throw engine::ContentError(where, "/fields/_levels/" + std::to_string(i) + "/_rewards",
                                       "an exchange level needs at least one amount");
}

bool LootForLootCardModel::IsUnlocked() const { return _node.Get() && _node->Unlocked.Value(); }

void LootForLootCardView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_button", _button);
    v.Field("_rewardLootText", _rewardLootText);
    v.Field("_costLootText", _costLootText);
}

void LootForLootCardView::OnEnable() {
    if ((_listened = _button)) _listened->AddListener(engine::Listener<void()>::Of<&LootForLootCardView::OnClick>(this));
}

// Unsubscribes from the stored button, then clears it so that a second call does nothing.
void LootForLootCardView::OnDisable() {
    if (engine::Button* b = _listened.Get()) b->RemoveListener(engine::Listener<void()>::Of<&LootForLootCardView::OnClick>(this));
    _listened.Reset();
}

void LootForLootCardView::UpdateView(const std::string& reward, const std::string& cost) {
    SetText(_rewardLootText.Get(), reward);
    SetText(_costLootText.Get(), cost);
}

void LootForLootCardPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_model", _model);
    v.Field("_view", _view);
}

Progression::ProgressionNode* LootForLootCardPresenter::RewardNode() {
    LevelsMap::CafeData* cafe = CurrentCafe();
    return cafe ? cafe->RewardLevelNode() : nullptr;
}

// Fills the two loot values before subscribing to them, so these first writes do not reach OnLoot.
// The model and view are kept because OnDestroy must unsubscribe from the same objects.
void LootForLootCardPresenter::Awake() {
    LootForLootCardModel* model = _model.Get();
    if (!model) return;
    _listenedModel = model;
    UpdateRewardData();
    model->CostLootData.SetValue(model->_cost);
    model->RewardLootData.AddListener<&LootForLootCardPresenter::OnLoot>(this);
    model->CostLootData.AddListener<&LootForLootCardPresenter::OnLoot>(this);
    if ((_listenedView = _view)) _listenedView->ButtonClicked.AddListener<&LootForLootCardPresenter::Exchange>(this);
    if (auto manager = LevelManagement::Manager::ServiceSceneManager::Container.Resolve(true); manager.Get()) {
        manager->Current.AddListener<&LootForLootCardPresenter::OnLevelIndex>(this);
        // Records that the level listener was really added, so OnDestroy does not remove one that
        // never was.
        _listensToLevel = true;
    }
}

// Subscribes only if a restaurant with a reward node is current by now; otherwise _rewardNode
// stays null and OnDestroy skips it.
void LootForLootCardPresenter::Start() {
    if ((_rewardNode = RewardNode())) _rewardNode->OnProgress.AddListener<&LootForLootCardPresenter::OnNodeProgress>(this);
}

void LootForLootCardPresenter::OnDestroy() {
    if (LootForLootCardModel* model = _listenedModel.Get()) {
        model->RewardLootData.RemoveListener<&LootForLootCardPresenter::OnLoot>(this);
        model->CostLootData.RemoveListener<&LootForLootCardPresenter::OnLoot>(this);
    }
    if (LootForLootCardView* view = _listenedView.Get()) view->ButtonClicked.RemoveListener<&LootForLootCardPresenter::Exchange>(this);
    if (auto manager = LevelManagement::Manager::ServiceSceneManager::Container.Resolve(true); _listensToLevel && manager.Get())
        manager->Current.RemoveListener<&LootForLootCardPresenter::OnLevelIndex>(this);
    // The node it subscribed to, not whichever is current now.
    if (Progression::ProgressionNode* node = _rewardNode.Get())
        node->OnProgress.RemoveListener<&LootForLootCardPresenter::OnNodeProgress>(this);
    _rewardNode.Reset();
    ZelBehaviour::OnDestroy();
}

// Chooses the amount in two steps: the level index picks a row of _levels and the reward node's
// progress picks an amount in that row, both clamped. With rows {10, 20} and {50, 80, 120}, level
// index 4 and progress 1 give the second row and the amount 80. Without a node the first amount is
// used. If no row, amount or current currency is found, RewardLootData keeps its previous value.
void LootForLootCardPresenter::UpdateRewardData() {
    LootForLootCardModel* model = _model.Get();
    if (!model) return;
    const RewardLootablePairs* levels = Clamped(model->_levels, LevelIndex());
    if (!levels) return;
    const Progression::ProgressionNode* node = RewardNode();
    const RewardLootablePair* pair = Clamped(levels->_rewards, node ? node->Progress.Value() : 0);
    if (!pair) return;
    auto map = LevelsMap::LevelsMapModel::Container().Resolve(true);
    Looting::LootableDefinition* currency = nullptr;
    if (map.Get() && map->TryGetCurrentLootableDefinition(currency) && currency)
        model->RewardLootData.SetValue(Looting::LootEntry(engine::Ref<Looting::LootableDefinition>(currency), pair->_rewardAmount));
}

void LootForLootCardPresenter::UpdateView() {
    LootForLootCardModel* model = _model.Get();
    LootForLootCardView* view = _view.Get();
    if (!model || !view) return;
    const Looting::LootEntry& reward = model->RewardLootData.Value();
    const Looting::LootEntry& cost = model->CostLootData.Value();
    // Either type may still be missing, for example before a restaurant is current; the texts then
    // stay as they are, and cost.type is not dereferenced below.
    if (!reward.type.Get() || !cost.type.Get()) return;
    view->UpdateView(Core::Utils::SiNumber::ToSiNumber(reward.amount),
                     cost.type->RichTextIcon() + " " + Core::Utils::SiNumber::ToSiNumber(cost.amount));
}

void LootForLootCardPresenter::Exchange() {
    LootForLootCardModel* model = _model.Get();
    if (!model) return;
    // A copy, not a reference: if paying causes a listener to change RewardLootData, the player
    // still gets the amount that stood there at the click.
    const Looting::LootEntry reward = model->RewardLootData.Value();
    // Nothing to give yet (no current restaurant): the cost is not taken.
    if (!reward.type.Get() || !model->CostLootData.Value().type.Get()) return;
    _lootEntries[0] = model->CostLootData.Value();
    auto inventory = Looting::ServiceInventory::Container.Resolve();
    // Payment comes before the reward, so a refused payment grants nothing and emits nothing.
    if (!inventory->TryPay(_lootEntries)) return;
    inventory->Receive(*reward.type, reward.amount, Looting::LootTransactionReason::Other);
    _moneyReceived.Emit(reward.type);
}

// ---- daily reward ----------------------------------------------------------

void GetDailyRewardOnActionPerformed::Fields(engine::FieldVisitor& v) {
    AGetRewardOnActionPerformed::Fields(v);
    v.Field("_softRewards", _softRewards);
    v.Field("_isHardCurrency", _isHardCurrency);
    v.Field("_hardLootEntry", _hardLootEntry);
}

// The soft table is required only when the reward is not in hard currency, which uses the single
// _hardLootEntry instead.
void GetDailyRewardOnActionPerformed::Awake() {
    if (!_isHardCurrency && _softRewards.empty())
        throw engine::ContentError("GetDailyRewardOnActionPerformed on " + gameObject().name(), "/fields/_softRewards",
                                   "a soft daily reward needs at least one level");
}

// A hard reward is one fixed amount. A soft one is looked up by the restaurant's own LevelIndex,
// not by the scene manager's index that the exchange card uses, then by the reward node's
// progress. With rows {5, 10} and {20, 40}, level index 1 and progress 9 give 40, the last amount
// of the second row. No restaurant or an empty row gives 0.
int32_t GetDailyRewardOnActionPerformed::GetRewardAmount() {
    if (_isHardCurrency) return _hardLootEntry.amount;
    LevelsMap::CafeData* cafe = CurrentCafe();
    if (!cafe) return 0;
    const DailyRewardData* data = Clamped(_softRewards, cafe->LevelIndex());
    const Progression::ProgressionNode* node = cafe->RewardLevelNode();
    const int32_t* amount = data ? Clamped(data->_rewardsByMoneyLevel, node ? node->Progress.Value() : 0) : nullptr;
    return amount ? *amount : 0;
}

// Adds the given amount to the inventory and reports the currency through `definition`, which is
// null when nothing was granted. Hard currency works without a restaurant; a soft reward needs
// one, and its absence is logged rather than thrown.
void GetDailyRewardOnActionPerformed::ReceiveReward(const int32_t& amount,
                                                    engine::Ref<Looting::LootableDefinition>& definition) {
    Looting::LootableDefinition* currency = nullptr;
    if (_isHardCurrency) {
        currency = _hardLootEntry.type.Get();
    } else if (LevelsMap::CafeData* cafe = CurrentCafe()) {
        currency = cafe->GetCurrencyDefinition();
    } else {
        engine::Log::Exception("A daily reward was taken with no current restaurant; nothing was granted", this);
    }
    definition = currency;
    if (currency) Looting::ServiceInventory::Container.Resolve()->Receive(*currency, amount, Looting::LootTransactionReason::Other);
}

void DailyRewardShopCardModel::Fields(engine::FieldVisitor& v) {
    ShopCardModel::Fields(v);
    v.Field("_actionDefinition", _actionDefinition);
    v.Field("_minNodeLevel", _minNodeLevel);
    v.Field("_placementId", _placementId);
    v.Field("_rvCount", _rvCount);
    v.Field("_infinite", _infinite);
    v.Field("_rewardModel", _rewardModel);
}

void DailyRewardShopCardModel::Properties(Core::MVVM::PropertyVisitor& v) {
    ShopCardModel::Properties(v);
    v.Property("RvCount", RvCount);
    v.Property("Clicked", Clicked);
}

// Ties the key to the node's guid, not to the card, so cards on the same node share one key.
// Changing the prefix would leave counts stored under the old key behind.
std::string DailyRewardShopCardModel::RvCountKey() const {
    const Progression::ProgressionNode* node = Node();
    return "RvCountLeft_" + (node ? node->guid : std::string());
}

// Only a limited card connects its count to the key; an infinite card's RvCount is left
// unconnected here.
void DailyRewardShopCardModel::Awake() {
    if (!_infinite) Core::MVVM::ObservableUtils::ConnectPref(RvCount, RvCountKey(), _rvCount);
}

bool DailyRewardShopCardModel::IsUnlocked() const { return NodeAtLeast(Node(), _minNodeLevel); }

void DailyRewardShopCardView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_defaultView", _defaultView);
    v.Field("_cooldownView", _cooldownView);
    v.Field("_rewardText", _rewardText);
    v.Field("_timerText", _timerText);
    v.Field("_rvCountText", _rvCountText);
}

void DailyRewardShopCardView::UpdateView(bool inCooldown) {
    if (_defaultView) _defaultView->SetActive(!inCooldown);
    if (_cooldownView) _cooldownView->SetActive(inCooldown);
}

void DailyRewardShopCardView::UpdateRewardText(const std::string& text) { SetText(_rewardText.Get(), text); }
void DailyRewardShopCardView::UpdateTimer(const std::string& text) { SetText(_timerText.Get(), text); }
void DailyRewardShopCardView::UpdateRvView(int32_t count) { SetText(_rvCountText.Get(), std::to_string(count)); }

void DailyRewardShopCardPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_model", _model);
    v.Field("_view", _view);
}

// Subscribes first and sets _initialized last, so an OnEnable that comes before Start does
// nothing. The action is optional: without one the card still shows its reward but gets no timer
// updates.
void DailyRewardShopCardPresenter::Start() {
    DailyRewardShopCardModel* model = _model.Get();
    if (!model) return;
    _listenedModel = model;
    model->Clicked.AddListener<&DailyRewardShopCardPresenter::OnClicked>(this);
    if ((_listenedAction = model->_actionDefinition)) {
        _listenedAction->InCooldown.AddListener<&DailyRewardShopCardPresenter::OnInCooldown>(this);
        _listenedAction->CooldownTick.AddListener<&DailyRewardShopCardPresenter::OnCooldownTick>(this);
    }
    model->RvCount.AddListener<&DailyRewardShopCardPresenter::OnRvCount>(this);
    RefreshTexts();
    _initialized = true;
}

// None of the listeners added in Start reports a change of the reward amount, so it is read again
// each time the card is enabled.
void DailyRewardShopCardPresenter::OnEnable() {
    if (_initialized) RefreshTexts();
}

void DailyRewardShopCardPresenter::OnDestroy() {
    if (DailyRewardShopCardModel* model = _listenedModel.Get()) {
        model->Clicked.RemoveListener<&DailyRewardShopCardPresenter::OnClicked>(this);
        model->RvCount.RemoveListener<&DailyRewardShopCardPresenter::OnRvCount>(this);
    }
    if (auto* action = _listenedAction.Get()) {
        action->InCooldown.RemoveListener<&DailyRewardShopCardPresenter::OnInCooldown>(this);
        action->CooldownTick.RemoveListener<&DailyRewardShopCardPresenter::OnCooldownTick>(this);
    }
    ZelBehaviour::OnDestroy();
}

void DailyRewardShopCardPresenter::RefreshTexts() {
    DailyRewardShopCardModel* model = _model.Get();
    DailyRewardShopCardView* view = _view.Get();
    if (!model || !view) return;
    view->UpdateRewardText(Core::Utils::SiNumber::ToSiNumber(model->RewardAmount()));
    // Draws the timer from the current remaining time at once instead of waiting for the next
    // tick.
    if (auto* action = model->ActionDefinition()) OnCooldownTick(action->RemainingTime.Value());
}

void DailyRewardShopCardPresenter::OnInCooldown(const bool& inCooldown) {
    if (DailyRewardShopCardView* view = _view.Get()) view->UpdateView(inCooldown);
}

void DailyRewardShopCardPresenter::OnCooldownTick(const float& remaining) {
    DailyRewardShopCardView* view = _view.Get();
    if (!view) return;
    RechargeableActions::FakeTimerOfferButtonViewModel::FormatTimer(_text, remaining);
    view->UpdateTimer(_text);
}

void DailyRewardShopCardPresenter::OnRvCount(const int32_t& count) {
    DailyRewardShopCardModel* model = _model.Get();
    DailyRewardShopCardView* view = _view.Get();
    // The count is shown only when it means a limit: an infinite card, or one whose default count
    // is 0, leaves the text alone.
    if (model && view && !model->IsInfinite() && model->DefaultRvCount() > 0) view->UpdateRvView(count);
}

// Refuses the click during a cooldown and, for a limited card, when no views are left; an infinite
// card ignores its count. The reward itself waits until the ad service calls OnRewarded.
void DailyRewardShopCardPresenter::OnClicked() {
    DailyRewardShopCardModel* model = _model.Get();
    if (!model || model->InCooldown()) return;
    if (!model->IsInfinite() && model->RvCount.Value() <= 0) return;
    // Set before Show, so a callback that arrives during the call itself is still accepted.
    _awaitingReward = true;
    Ads::Rewarded::ServiceRewarded::Container.Resolve()->Show(
        Ads::Rewarded::ServiceRewarded::RewardCallback::Of<&DailyRewardShopCardPresenter::OnRewarded>(this),
        model->PlacementId());
}

// Performs the action for one view and decides whether to reset it at once. A limited card with a
// default count of 3 goes to 2 and then to 1, emitting Reset both times; the third view brings it
// to 0, no Reset is emitted, and the count is refilled to 3 for the next round. An infinite card
// emits Reset after every view.
void DailyRewardShopCardPresenter::OnRewarded(const std::string&) {
    DailyRewardShopCardModel* model = _model.Get();
    auto* action = model ? model->ActionDefinition() : nullptr;
    // One reward per click.
    if (!_awaitingReward || !action) return;
    // Cleared before Performed is emitted, so a second callback raised by its listeners is
    // ignored.
    _awaitingReward = false;
    action->Performed.Emit();
    model->RvCount.SetValue(model->RvCount.Value() - 1);
    // Must come before the refill below: once a spent count is back at 3, this test would pass and
    // the last view would emit Reset too.
    if (model->IsInfinite() || model->RvCount.Value() > 0) action->Reset.Emit();
    if (model->RvCount.Value() <= 0) model->RvCount.SetValue(model->DefaultRvCount());
}

}  // namespace Modules::InAppPurchases
