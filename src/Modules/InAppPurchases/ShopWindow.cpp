/*
 * Runs the in-app shop: the window gathers content records, each a tab with its card templates,
 * and turns the templates into live cards for the tab being shown. A tab click goes from the tab's
 * view through its presenter to the window's SetTab, which moves the focus flag and rebuilds the
 * cards; the flag then drives each tab button's look. The window is reached through a single
 * container that it joins in Awake and leaves in OnDestroy, so tabs, badges and local content look
 * it up there. Presenters remember what they subscribed to and unsubscribe from exactly that. The
 * rest are small components that follow the window, the daily reward cooldowns or the current
 * level index.
 */
#include <algorithm>
#include <stdexcept>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/EZTween/EZ.h"
#include "Modules/InAppPurchases/CanvasShopButton.h"
#include "Modules/InAppPurchases/SetActiveByDailyRewardAvailability.h"
#include "Modules/InAppPurchases/SetActiveByShopTabCompletedStatus.h"
#include "Modules/InAppPurchases/SetImageSpriteByLevelIndex.h"
#include "Modules/InAppPurchases/SetLootRewardTextByLevelIndex.h"
#include "Modules/InAppPurchases/ShopCardGroup.h"
#include "Modules/InAppPurchases/ShopCardModel.h"
#include "Modules/InAppPurchases/ShopCardsSeparator.h"
#include "Modules/InAppPurchases/ShopTab.h"
#include "Modules/InAppPurchases/UiShopButtonPresenter.h"
#include "Modules/InAppPurchases/UiShopTabPresenter.h"
#include "Modules/InAppPurchases/UiShopWindow.h"
#include "Modules/InAppPurchases/UiShopWindowLocalContent.h"
#include "Modules/InAppPurchases/UiShopWindowPresenter.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/RechargeableActions/IRechargeableActionProvider.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Scene.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::InAppPurchases::ShopTab, "ShopTab");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiShopWindow, "UiShopWindow");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiShopWindowPresenter, "UiShopWindowPresenter");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiShopWindowView, "UiShopWindowView");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiShopTabModel, "UiShopTabModel");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiShopTabPresenter, "UiShopTabPresenter");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiShopTabView, "UiShopTabView");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiShopButton, "UiShopButton");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiShopButtonPresenter, "UiShopButtonPresenter");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::CanvasShopButton, "CanvasShopButton");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::SetActiveByShopTabCompletedStatus, "SetActiveByShopTabCompletedStatus");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::SetActiveByDailyRewardAvailability, "SetActiveByDailyRewardAvailability");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::SetImageSpriteByLevelIndex, "SetImageSpriteByLevelIndex");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::SetLootRewardTextByLevelIndex, "SetLootRewardTextByLevelIndex");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiShopWindowLocalContent, "UiShopWindowLocalContent");

namespace Modules::InAppPurchases {

using Core::DependencyManagement::ZelLocator;
using LevelManagement::Manager::ServiceSceneManager;

namespace {

// Ignores a null text and writes only when the string differs, so repeated refreshes with the same
// value don't touch the text.
void SetText(engine::Text* text, const std::string& value) {
    if (text && text->GetText() != value) text->SetText(value);
}

// The cards of a tab that a separator or a tab badge counts: its templates that are not separators.
bool AnyOtherCard(const ShopTab* tab, bool (*test)(const ShopCardModel&), bool whenNone) {
    // `whenNone` is both the answer when no card matches and, inverted, the answer when one does.
    // With `whenNone` true and a test for "not performed", cards {performed, not performed} give
    // false at the second card, while a null tab or one holding only separators gives true.
    if (!tab) return whenNone;
    for (const auto& ref : tab->CardModels()) {
        const ShopCardModel* card = ref.Get();
        // Skipping separators also prevents endless recursion: a separator's own IsUnlocked and
        // IsPerformed come through here, and its tab normally lists the separator itself.
        if (!card || dynamic_cast<const ShopCardsSeparator*>(card)) continue;
        if (test(*card)) return !whenNone;
    }
    return whenNone;
}

}  // namespace

// ---- tab -------------------------------------------------------------------

void ShopTab::Fields(engine::FieldVisitor& v) {
    // `IsFocused` is not visited: it is run-time state that SetTab maintains, not designer data.
    Asset::Fields(v);
    v.Field("_grid", _grid);
    v.Field("_title", _title);
    v.Field("_sprite", _sprite);
    v.Field("_cardModels", _cardModels);
}

bool ShopTab::IsUnlocked() const {
    // The answer depends on the window's records and not on the tab's own `_cardModels`, so local
    // content added for this tab can unlock it too.
    auto window = UiShopWindow::Container.Resolve(true);
    return window.Get() && window->IsTabUnlocked(this);
}

// ---- group and separator ---------------------------------------------------

void ShopCardGroup::Fields(engine::FieldVisitor& v) {
    ShopCardModel::Fields(v);
    v.Field("_cards", _cards);
}

bool ShopCardGroup::IsUnlocked() const {
    // A group opens as soon as one member does. Null members are passed over, and an empty group
    // counts as locked.
    return std::any_of(_cards.begin(), _cards.end(), [](const auto& c) { return c.Get() && c->IsUnlocked(); });
}

bool ShopCardGroup::IsPerformed() const {
    // A null member doesn't hold the group back, and an empty group counts as performed. Together
    // with IsUnlocked, that keeps an empty group from making its tab look open.
    return std::all_of(_cards.begin(), _cards.end(), [](const auto& c) { return !c.Get() || c->IsPerformed(); });
}

void ShopCardsSeparator::Fields(engine::FieldVisitor& v) {
    ShopCardModel::Fields(v);
    v.Field("_connectedTab", _connectedTab);
}

bool ShopCardsSeparator::IsUnlocked() const {
    // With no connected tab, or no other card in it, the separator is locked; IsPerformed answers
    // true in the same cases.
    return AnyOtherCard(_connectedTab.Get(), [](const ShopCardModel& c) { return c.IsUnlocked(); }, false);
}

bool ShopCardsSeparator::IsPerformed() const {
    // Every other card performed: no other card that is not.
    return AnyOtherCard(_connectedTab.Get(), [](const ShopCardModel& c) { return !c.IsPerformed(); }, true);
}

// ---- window ----------------------------------------------------------------

Core::DependencyManagement::SingleContainer<UiShopWindow>& UiShopWindow::Container = ZelLocator::Single<UiShopWindow>();

void UiShopWindow::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_composeInOneTab", _composeInOneTab);
    v.Field("_defaultTab", _defaultTab);
    v.Field("_allTabs", _allTabs);
    v.Field("_contentParent", _contentParent);
    v.Field("_contentGridParent", _contentGridParent);
}

void UiShopWindow::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
    v.Property("CurrentTab", CurrentTab);
    v.Property("ContentDataChanged", ContentDataChanged);
    v.Property("ContentUpdated", ContentUpdated);
    v.Property("TabSetInitiated", TabSetInitiated);
    v.Property("CloseButton", CloseButton);
}

// Common content is one record per non-null entry of `_allTabs`, each filled with the tab's own
// cards.
void UiShopWindow::Awake() {
    std::vector<ShopContentData> common;
    for (const auto& tab : _allTabs)
        if (tab.Get()) common.emplace_back(tab.Get());
    AddContent(common, _commonContentData);
    FetchDailyRewards(_commonContentData);
    // Subscribed after AddContent on purpose of order: the ContentDataChanged it emits above
    // doesn't reach UpdateContent, and the first cards are made by SetTab in Start. Later
    // additions do rebuild the cards at once.
    ContentDataChanged.AddListener<&UiShopWindow::UpdateContent>(this);
    Container.Attach(this);
    CloseButton.AddListener<&UiShopWindow::CloseWindow>(this);
}

void UiShopWindow::Start() { SetTab(_defaultTab.Get()); }

void UiShopWindow::OnDestroy() {
    Container.Detach(this);
    ContentDataChanged.RemoveListener<&UiShopWindow::UpdateContent>(this);
    CloseButton.RemoveListener<&UiShopWindow::CloseWindow>(this);
    AViewModel::OnDestroy();
}

void UiShopWindow::SetTab(ShopTab* tab) {
    // Emitted before the early return and before CurrentTab changes, so listeners such as the tab
    // badges re-evaluate even when the same tab is set again.
    TabSetInitiated.Emit();
    // In tabbed mode, setting the tab already shown keeps the existing cards. In one-tab mode the
    // call goes on and rebuilds everything, as the cards on screen don't depend on which tab is
    // current.
    if (!_composeInOneTab && tab == CurrentTab.Value().Get()) return;
    // The old tab loses focus before the new one gains it, so two tabs are not focused at the same
    // time. The flag sits on the tab asset, which is how tab buttons follow it without knowing the
    // window.
    if (ShopTab* previous = CurrentTab.Value().Get()) previous->IsFocused.SetValue(false);
    CurrentTab.SetValue(engine::Ref<ShopTab>(tab));
    if (tab) tab->IsFocused.SetValue(true);
    UpdateContent();
}

// Prefers the default tab, then the first record whose tab is unlocked. Records are in the order
// they were added, so the common ones from Awake come before local ones.
void UiShopWindow::SetDefaultTab() {
    if (IsTabUnlocked(_defaultTab.Get())) {
        SetTab(_defaultTab.Get());
        return;
    }
    for (const ShopContentData* record : _allContentData)
        if (IsTabUnlocked(record->GetShopTab())) {
            SetTab(record->GetShopTab());
            return;
        }
    SetTab(_defaultTab.Get());  // nothing unlocked: the default tab, empty
}

// A tab is open while at least one of its cards is unlocked and not yet performed. Cards
// {performed, locked} leave it closed; one more card that is unlocked and unperformed opens it.
// Separators are tested here like other cards, unlike in AnyOtherCard.
bool UiShopWindow::IsTabUnlocked(const ShopTab* tab) const {
    if (!tab) return false;
    for (const ShopContentData* record : _allContentData) {
        // The search goes on after a matching record, because several records can name the same
        // tab, for instance a common one and a local one.
        if (record->GetShopTab() != tab) continue;
        for (const auto& card : record->Contents())
            if (card.Get() && !card->IsPerformed() && card->IsUnlocked()) return true;
    }
    return false;
}

void UiShopWindow::DestroyCell(const ShopContentCell& cell) {
    // Destroys the card's whole game object, not just the component. The cell itself stays in the
    // list, so callers must remove it.
    if (ShopCardModel* card = cell.ShopCardModel.Get()) engine::Engine::Current().Destroy(&card->gameObject());
}

// Full rebuild: old cards are destroyed and forgotten before new ones are made, and ContentUpdated
// fires last, when `_instantiatedContent` already describes the new cards.
void UiShopWindow::UpdateContent() {
    for (const ShopContentCell& cell : _instantiatedContent) DestroyCell(cell);
    _instantiatedContent.clear();
    InstantiateContent();
    ContentUpdated.Emit();
}

void UiShopWindow::InstantiateContent() {
    const ShopTab* current = CurrentTab.Value().Get();
    engine::GameObject* parent = nullptr;
    // One-tab mode puts everything under the vertical parent and ignores each tab's grid setting.
    // Otherwise the current tab's grid picks the parent.
    if (_composeInOneTab) {
        parent = _contentParent.Get();
    } else if (current) {
        switch (current->Grid()) {
            case ShopTabGrid::Cell: parent = _contentGridParent.Get(); break;
            case ShopTabGrid::Vertical: parent = _contentParent.Get(); break;
            // The grid is read from data, so a number outside the enum can arrive here; it stops
            // with the tab's name instead of placing cards under no parent.
            default: throw std::out_of_range("shop tab " + current->name() + " has an unknown grid");
        }
    }
    // In one-tab mode cards are made even with no current tab; in tabbed mode there is nothing to
    // show without one.
    if (!current && !_composeInOneTab) return;
    for (const ShopContentData* record : _allContentData) {
        if (!_composeInOneTab && record->GetShopTab() != current) continue;
        for (const auto& templateRef : record->Contents()) {
            const ShopCardModel* card = templateRef.Get();
            if (!card) continue;
            engine::GameObject& object =
                engine::Instantiate(card->gameObject(), parent ? &parent->transform() : nullptr);
            // The copy is switched on explicitly, so a template kept inactive still yields a
            // visible card.
            object.SetActive(true);
            // The record is stored beside the card so that RemoveLocalContentData can find the
            // cards that came from a given record.
            _instantiatedContent.push_back({engine::Ref<ShopCardModel>(object.GetComponent<ShopCardModel>()), record});
        }
    }
}

void UiShopWindow::AddContent(const std::vector<ShopContentData>& records, std::vector<const ShopContentData*>& target) {
    for (const ShopContentData& record : records) {
        // Each record is copied into its own heap allocation. `_allContentData`, `target` and the
        // cells keep plain pointers to it, and these stay valid when `_records` grows; storing the
        // records by value in the vector would break them.
        _records.push_back(std::make_unique<ShopContentData>(record));
        _allContentData.push_back(_records.back().get());
        target.push_back(_records.back().get());
    }
    // Emitted once per call, after all records are in, so listeners see the complete set rather
    // than a partial one.
    ContentDataChanged.Emit();
}

void UiShopWindow::AddLocalContentData(const std::vector<ShopContentData>& records) {
    AddContent(records, _localContentData);
    FetchDailyRewards(_localContentData);
}

namespace {
RechargeableActions::RechargeableActionDefinition* DailyAction(const ShopCardModel* card) {
    // The provider is looked up on the card's game object, so it may be a separate component
    // beside the card. A null card, a missing provider and a provider without a definition all
    // give null.
    auto* provider = card ? card->gameObject().GetComponent<RechargeableActions::IRechargeableActionProvider>() : nullptr;
    return provider ? provider->ActionDefinition() : nullptr;
}
}  // namespace

// Undoes AddLocalContentData for every local record held, whichever caller added it. For each
// record the order matters: cards and reward actions go first, while the record can still be read,
// then the list entry, then the record itself.
void UiShopWindow::RemoveLocalContentData() {
    for (const ShopContentData* record : _localContentData) {
        // The predicate also does the clean-up: it drops the card's reward action and destroys its
        // object just before the cell is erased. Cells from other records are left alone.
        std::erase_if(_instantiatedContent, [&](const ShopContentCell& cell) {
            if (cell.RootData != record) return false;
            if (auto* action = DailyAction(cell.ShopCardModel.Get()))
                std::erase(_dailyRewardDefinitions, engine::Ref<RechargeableActions::RechargeableActionDefinition>(action));
            DestroyCell(cell);
            return true;
        });
        // The template's actions go too: a card not on screen registered them all the same.
        for (const auto& card : record->Contents()) {
            std::vector<const ShopCardModel*> cards;
            // Unpacks groups the same way FetchDailyRewards does, so the actions registered
            // through group members are found again.
            if (const auto* group = dynamic_cast<const ShopCardGroup*>(card.Get()))
                for (const auto& member : group->Cards()) cards.push_back(member.Get());
            else
                cards.push_back(card.Get());
            for (const ShopCardModel* c : cards)
                if (auto* action = DailyAction(c))
                    std::erase(_dailyRewardDefinitions, engine::Ref<RechargeableActions::RechargeableActionDefinition>(action));
        }
        std::erase(_allContentData, record);
        // This frees the record, so it comes last: from here on `record` is only an address and
        // must not be dereferenced.
        std::erase_if(_records, [&](const auto& owned) { return owned.get() == record; });
    }
    // Until this line the list still holds addresses of freed records; nothing in the loop may
    // read back through it.
    _localContentData.clear();
}

void UiShopWindow::AddDailyReward(ShopCardModel* card) {
    auto* action = DailyAction(card);
    if (!action) return;
    engine::Ref<RechargeableActions::RechargeableActionDefinition> ref(action);
    // An action shared by two cards is kept once, so it counts as one available reward. This also
    // makes it harmless to fetch the same records again.
    if (std::find(_dailyRewardDefinitions.begin(), _dailyRewardDefinitions.end(), ref) == _dailyRewardDefinitions.end())
        _dailyRewardDefinitions.push_back(ref);
}

void UiShopWindow::FetchDailyRewards(const std::vector<const ShopContentData*>& records) {
    for (const ShopContentData* record : records)
        for (const auto& card : record->Contents()) {
            // For a group only the members are asked for an action; one on the group's own object
            // is not registered here.
            if (auto* group = dynamic_cast<ShopCardGroup*>(card.Get())) {
                for (const auto& member : group->Cards()) AddDailyReward(member.Get());
            } else {
                AddDailyReward(card.Get());
            }
        }
}

int UiShopWindow::CountAvailableDailyRewards() const {
    int count = 0;
    // Counts the actions that are not cooling down. With three entries, one in cooldown and one
    // null, the result is 1.
    for (const auto& action : _dailyRewardDefinitions)
        if (action.Get() && !action->InCooldown.Value()) ++count;
    return count;
}

// ---- window presenter and view ---------------------------------------------

void UiShopWindowPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_model", _model);
    v.Field("_view", _view);
}

void UiShopWindowPresenter::OnEnable() {
    InAppPurchaseService::Container.Observable().AddListener<&UiShopWindowPresenter::OnService>(this);
    // `_listenedModel` records which window was subscribed to, so OnDisable unsubscribes from that
    // one even if `_model` has been changed since.
    if ((_listenedModel = _model)) {
        _listenedModel->ContentDataChanged.AddListener<&UiShopWindowPresenter::RefreshTabButtons>(this);
        _listenedModel->Visible.AddListener<&UiShopWindowPresenter::OnVisible>(this);
    }
}

// Content added before OnEnable had subscribed raised its event unheard, so the buttons are built
// once here regardless.
void UiShopWindowPresenter::Start() { RefreshTabButtons(); }

void UiShopWindowPresenter::OnDisable() {
    InAppPurchaseService::Container.Observable().RemoveListener<&UiShopWindowPresenter::OnService>(this);
    // Passing an empty reference reuses OnService to drop the purchase listener and forget the
    // service.
    OnService(engine::Ref<InAppPurchaseService>());
    if (UiShopWindow* model = _listenedModel.Get()) {
        model->ContentDataChanged.RemoveListener<&UiShopWindowPresenter::RefreshTabButtons>(this);
        model->Visible.RemoveListener<&UiShopWindowPresenter::OnVisible>(this);
    }
    _listenedModel.Reset();
}

void UiShopWindowPresenter::OnService(const engine::Ref<InAppPurchaseService>& service) {
    // Leaves the old service before joining the new one, so a replaced service no longer triggers
    // refreshes. Either side may be null.
    if (InAppPurchaseService* old = _inAppPurchaseService.Get())
        old->PurchaseCompleted.RemoveListener<&UiShopWindowPresenter::OnPurchaseCompleted>(this);
    _inAppPurchaseService = service;
    if (InAppPurchaseService* now = _inAppPurchaseService.Get())
        now->PurchaseCompleted.AddListener<&UiShopWindowPresenter::OnPurchaseCompleted>(this);
}

void UiShopWindowPresenter::OnPurchaseCompleted(const engine::Ref<ProductDefinition>&) {
    // Purchases made while the window is hidden are ignored here; OnVisible refreshes when it is
    // next shown.
    if (_model && _model->Visible.Value()) Refresh();
}

void UiShopWindowPresenter::OnVisible(const bool& visible) {
    if (visible) Refresh();
}

void UiShopWindowPresenter::Refresh() {
    UiShopWindow* model = _model.Get();
    if (!model) return;
    // A purchase can perform the last open card of the current tab, and then the window moves to
    // another tab. If the tab is still open it is set again, which in tabbed mode only emits
    // TabSetInitiated.
    if (model->IsTabUnlocked(model->CurrentTab.Value().Get()))
        model->SetTab(model->CurrentTab.Value().Get());
    else
        model->SetDefaultTab();
    // Comes after the tab choice, so the new buttons are created when `IsFocused` is already
    // settled.
    RefreshTabButtons();
}

void UiShopWindowPresenter::RefreshTabButtons() {
    if (_model && _view) _view->UpdateView(_model->AllContentData());
}

void UiShopWindowView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_tabPrefab", _tabPrefab);
    v.Field("_tabsParent", _tabsParent);
}

// Rebuilds the button row from scratch. Old buttons are destroyed first, even when there is no
// prefab to make new ones from.
void UiShopWindowView::UpdateView(const std::vector<const ShopContentData*>& records) {
    for (const auto& button : _instantiatedTabButtons)
        if (UiShopTabModel* b = button.Get()) engine::Engine::Current().Destroy(&b->gameObject());
    _instantiatedTabButtons.clear();
    _requiredTabs.clear();
    // Several records may share a tab, so tabs are gathered once, in order of first appearance:
    // records for A, B, A give buttons A, B.
    for (const ShopContentData* record : records)
        if (ShopTab* tab = record->GetShopTab();
            tab && std::find(_requiredTabs.begin(), _requiredTabs.end(), tab) == _requiredTabs.end())
            _requiredTabs.push_back(tab);
    const UiShopTabModel* prefab = _tabPrefab.Get();
    if (!prefab) return;
    for (ShopTab* tab : _requiredTabs) {
        // Tabs with no open card get no button. The check goes through the registered window, so
        // without one no button is made.
        if (!tab->IsUnlocked()) continue;
        engine::GameObject& object =
            engine::Instantiate(prefab->gameObject(), _tabsParent ? &_tabsParent->transform() : nullptr);
        object.SetActive(true);
        auto* button = object.GetComponent<UiShopTabModel>();
        if (!button) continue;
        // The button is already active at this point, so its presenter may have been enabled with
        // no tab set; it waits for the model's Initialized event in that case.
        button->Initialize(tab);
        _instantiatedTabButtons.emplace_back(button);
    }
}

// ---- tab button ------------------------------------------------------------

void UiShopTabPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_model", _model);
    v.Field("_view", _view);
}

void UiShopTabPresenter::OnEnable() {
    UiShopTabModel* model = _model.Get();
    if (!model) return;
    // A button enabled before its tab is known waits for Initialized. One enabled again later
    // already has its tab, and takes its selected or unselected look at once, without animation.
    if (!model->ShopTab.Get())
        model->Initialized.AddListener<&UiShopTabPresenter::OnInitialized>(this);
    else
        Initialize(true);
    if (UiShopTabView* view = _view.Get()) view->ButtonClicked.AddListener<&UiShopTabPresenter::OnClicked>(this);
}

void UiShopTabPresenter::OnDisable() {
    if (ShopTab* tab = _listenedTab.Get()) tab->IsFocused.RemoveListener<&UiShopTabPresenter::OnFocused>(this);
    _listenedTab.Reset();
    if (UiShopTabModel* model = _model.Get()) model->Initialized.RemoveListener<&UiShopTabPresenter::OnInitialized>(this);
    if (UiShopTabView* view = _view.Get()) view->ButtonClicked.RemoveListener<&UiShopTabPresenter::OnClicked>(this);
}

void UiShopTabPresenter::Initialize(bool immediate) {
    UiShopTabModel* model = _model.Get();
    ShopTab* tab = model ? model->ShopTab.Get() : nullptr;
    if (!tab) return;
    // Lets go of the previous tab first, so a button given another tab doesn't react to the focus
    // of both.
    if (ShopTab* old = _listenedTab.Get()) old->IsFocused.RemoveListener<&UiShopTabPresenter::OnFocused>(this);
    _listenedTab = tab;
    _immediate = false;
    tab->IsFocused.AddListener<&UiShopTabPresenter::OnFocused>(this);
    if (UiShopTabView* view = _view.Get()) view->UpdateView(tab->Title(), tab->Sprite());
    _immediate = immediate;
    // Brings the view in line with the current focus by hand, since that focus may have been set
    // before this button existed. `_immediate` applies just to this call and is reset after it, so
    // later focus changes animate.
    OnFocused(tab->IsFocused.Value());
    _immediate = false;
}

void UiShopTabPresenter::OnFocused(const bool& focused) {
    UiShopTabView* view = _view.Get();
    if (!view) return;
    if (focused)
        view->Select(_immediate);
    else
        view->Unselect(_immediate);
}

void UiShopTabPresenter::OnClicked() {
    // Needs a registered window, as the result is used without a check. The button's look isn't
    // changed here: SetTab flips `IsFocused`, which comes back through OnFocused.
    auto window = UiShopWindow::Container.Resolve();
    if (_model && _model->ShopTab.Get()) window->SetTab(_model->ShopTab.Get());
}

void UiShopTabView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_positionOnSelected", _positionOnSelected);
    v.Field("_animationDuration", _animationDuration);
    v.Field("_transformToAnimate", _transformToAnimate);
    v.Field("_button", _button);
    v.Field("_title", _title);
    v.Field("_background", _background);
}

void UiShopTabView::Awake() {
    // Taken in Awake, so it holds the resting position from before the first Move.
    if (engine::Transform* t = _transformToAnimate.Get()) _defaultPosition = t->localPosition();
}

void UiShopTabView::OnEnable() {
    if ((_listened = _button)) _listened->AddListener(engine::Listener<void()>::Of<&UiShopTabView::OnClick>(this));
}

void UiShopTabView::OnDisable() {
    if (engine::Button* b = _listened.Get()) b->RemoveListener(engine::Listener<void()>::Of<&UiShopTabView::OnClick>(this));
    _listened.Reset();
}

void UiShopTabView::OnDestroy() {
    // Clears the running animation so that it doesn't outlive the view.
    if (_lastEzQueue) _lastEzQueue->Clear();
    _lastEzQueue.reset();
    ZelBehaviour::OnDestroy();
}

void UiShopTabView::UpdateView(const engine::LocalizedString& title, engine::Sprite* sprite) {
    if (_title) SetText(_title.Get(), title.GetLocalizedString());
    if (_background) _background->sprite = sprite;
}

void UiShopTabView::Move(const glm::vec3& target, bool immediate) {
    engine::Transform* t = _transformToAnimate.Get();
    if (!t) return;
    const glm::vec3 d = t->localPosition() - target;
    // Compares squared lengths, so no root is needed: 1e-10 means a distance of 0.00001 units.
    // Anything closer counts as already there and starts no animation.
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) return;
    if (immediate) {
        t->SetLocalPosition(target);
        return;
    }
    // Drops the previous animation, so two queues don't write to the same transform.
    if (_lastEzQueue) _lastEzQueue->Clear();
    // The callback captures a reference to the transform instead of the view, and checks it on
    // each step, because the transform may be destroyed before the animation ends.
    engine::Ref<engine::Transform> ref(t);
    _lastEzQueue = Core::EZTween::EZ::Spawn();
    _lastEzQueue->Tween(_animationDuration, [ref, target](const Core::EZTween::EZData& data) {
        if (engine::Transform* moved = ref.Get()) moved->SetLocalPosition(target * std::clamp(data.Linear, 0.0f, 1.0f));
    });
}

// ---- HUD shop button -------------------------------------------------------

Core::DependencyManagement::SingleContainer<UiShopButton>& UiShopButton::Container = ZelLocator::Single<UiShopButton>();

void UiShopButton::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_node", _node);
    v.Field("_button", _button);
}

void UiShopButton::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    // The choice between the node's progress and the `_noNode` fallback is made when properties
    // are visited; the property is exposed either way, so a binding to the name finds something.
    v.Property("NodeProgress", _node.Get() ? _node->Progress : _noNode);
}

void UiShopButton::Awake() { Container.Attach(this); }
void UiShopButton::OnDestroy() {
    Container.Detach(this);
    AViewModel::OnDestroy();
}

Core::DependencyManagement::SingleContainer<CanvasShopButton>& CanvasShopButton::Container =
    ZelLocator::Single<CanvasShopButton>();

void CanvasShopButton::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_uiShopButton", _uiShopButton);
}

void CanvasShopButton::Awake() { Container.Attach(this); }
void CanvasShopButton::OnDestroy() {
    Container.Detach(this);
    AViewModel::OnDestroy();
}

void UiShopButtonPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_uiShopButton", _uiShopButton);
}

void UiShopButtonPresenter::Awake() {
    // The scene's window, also while inactive (it may not have registered yet).
    UiShopWindow* window = nullptr;
    if (engine::Scene* scene = gameObject().scene())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if ((window = root->GetComponentInChildren<UiShopWindow>(true))) break;
    _uiShopWindow = window;
    if (UiShopButton* button = _uiShopButton.Get(); button && button->_button)
        (_listenedButton = button->_button)->AddListener(engine::Listener<void()>::Of<&UiShopButtonPresenter::OnClick>(this));
    if (window) window->Visible.AddListener<&UiShopButtonPresenter::OnVisible>(this);
}

void UiShopButtonPresenter::OnDestroy() {
    if (engine::Button* b = _listenedButton.Get())
        b->RemoveListener(engine::Listener<void()>::Of<&UiShopButtonPresenter::OnClick>(this));
    if (UiShopWindow* window = _uiShopWindow.Get()) window->Visible.RemoveListener<&UiShopButtonPresenter::OnVisible>(this);
    ZelBehaviour::OnDestroy();
}

void UiShopButtonPresenter::OnClick() {
    // Opening the window hides the HUD button; OnVisible shows it again when the window's Visible
    // turns false.
    if (UiShopWindow* window = _uiShopWindow.Get()) window->Visible.SetValue(true);
    if (UiShopButton* button = _uiShopButton.Get(); button && button->_button)
        button->_button->gameObject().SetActive(false);
}

void UiShopButtonPresenter::OnVisible(const bool& visible) {
    if (visible) return;
    if (UiShopButton* button = _uiShopButton.Get(); button && button->_button) button->_button->gameObject().SetActive(true);
}

// ---- badges and level-index components -------------------------------------

void SetActiveByShopTabCompletedStatus::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_connectedTab", _connectedTab);
}

void SetActiveByShopTabCompletedStatus::OnEnable() {
    if ((_listened = UiShopWindow::Container.Resolve(true)))
        _listened->TabSetInitiated.AddListener<&SetActiveByShopTabCompletedStatus::UpdateActive>(this);
    // Evaluated once on enabling, as the current state may have changed while nothing was
    // listening.
    UpdateActive();
}

void SetActiveByShopTabCompletedStatus::OnDisable() {
    if (UiShopWindow* w = _listened.Get()) w->TabSetInitiated.RemoveListener<&SetActiveByShopTabCompletedStatus::UpdateActive>(this);
    _listened.Reset();
}

void SetActiveByShopTabCompletedStatus::UpdateActive() {
    // The badge shows while some card other than a separator is unlocked and not performed. Cards
    // {performed, locked} hide it, and so does a missing tab.
    const bool active = AnyOtherCard(
        _connectedTab.Get(), [](const ShopCardModel& c) { return c.IsUnlocked() && !c.IsPerformed(); }, false);
    gameObject().SetActive(active);
}

void SetActiveByDailyRewardAvailability::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_countText", _countText);
}

// Listens from Start to OnDestroy rather than while enabled: UpdateActive may switch this very
// object off, and it must still hear a cooldown end to switch it back on.
void SetActiveByDailyRewardAvailability::Start() {
    _uiShopWindow = UiShopWindow::Container.Resolve();
    _started = true;
    // Keeps its own list of the actions, so OnDestroy unsubscribes from the same ones even if the
    // window has dropped some by then.
    _listened = _uiShopWindow->DailyRewardDefinitions();
    for (const auto& action : _listened)
        if (action.Get()) action->InCooldown.AddListener<&SetActiveByDailyRewardAvailability::OnInCooldown>(this);
    // Subscribed before UpdateActive, so the first count it sets can already reach the text.
    AvailableDailyRewardsCount.AddListener<&SetActiveByDailyRewardAvailability::OnCount>(this);
    UpdateActive();
}

void SetActiveByDailyRewardAvailability::OnDestroy() {
    for (const auto& action : _listened)
        if (action.Get()) action->InCooldown.RemoveListener<&SetActiveByDailyRewardAvailability::OnInCooldown>(this);
    _listened.clear();
    AvailableDailyRewardsCount.RemoveListener<&SetActiveByDailyRewardAvailability::OnCount>(this);
    ZelBehaviour::OnDestroy();
}

void SetActiveByDailyRewardAvailability::UpdateActive() {
    // Before Start the window has not been looked up, and counting then would wrongly give 0 and
    // hide the object.
    if (!_started) return;
    const UiShopWindow* window = _uiShopWindow.Get();
    AvailableDailyRewardsCount.SetValue(window ? window->CountAvailableDailyRewards() : 0);
    gameObject().SetActive(AvailableDailyRewardsCount.Value() > 0);
}

void SetActiveByDailyRewardAvailability::OnCount(const int32_t& count) {
    if (_countText) SetText(_countText.Get(), std::to_string(count));
}

void SetImageSpriteByLevelIndex::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_sprites", _sprites);
}

void SetImageSpriteByLevelIndex::Awake() { _image = gameObject().GetComponent<engine::Image>(); }

void SetImageSpriteByLevelIndex::Start() {
    if (auto manager = ServiceSceneManager::Container.Resolve(true); manager.Get()) {
        manager->Current.AddListener<&SetImageSpriteByLevelIndex::OnLevelIndex>(this);
        _listening = true;
    }
}

void SetImageSpriteByLevelIndex::OnDestroy() {
    // The manager is looked up again because it may be gone by now, and `_listening` limits the
    // removal to a listener that Start really added.
    if (auto manager = ServiceSceneManager::Container.Resolve(true); _listening && manager.Get())
        manager->Current.RemoveListener<&SetImageSpriteByLevelIndex::OnLevelIndex>(this);
    ZelBehaviour::OnDestroy();
}

void SetImageSpriteByLevelIndex::OnLevelIndex(const int32_t& index) {
    // The empty check is also needed for the clamp below, whose upper bound would otherwise be -1,
    // under its lower bound of 0.
    if (_sprites.empty() || !_image) return;
    // Levels past the end reuse the last sprite and negative ones the first: with three sprites,
    // index 5 gives 2 and index -1 gives 0.
    _image->sprite = _sprites[static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(_sprites.size()) - 1))];
}

void SetLootRewardTextByLevelIndex::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_lootReward", _lootReward);
}

void SetLootRewardTextByLevelIndex::Awake() { _tmpText = gameObject().GetComponent<engine::Text>(); }

void SetLootRewardTextByLevelIndex::Start() {
    if (auto manager = ServiceSceneManager::Container.Resolve(true); manager.Get()) {
        manager->Current.AddListener<&SetLootRewardTextByLevelIndex::OnLevelIndex>(this);
        _listening = true;
    }
}

void SetLootRewardTextByLevelIndex::OnDestroy() {
    if (auto manager = ServiceSceneManager::Container.Resolve(true); _listening && manager.Get())
        manager->Current.RemoveListener<&SetLootRewardTextByLevelIndex::OnLevelIndex>(this);
    ZelBehaviour::OnDestroy();
}

void SetLootRewardTextByLevelIndex::OnLevelIndex(const int32_t& index) {
    // The index is passed on as it is, without the clamping used for sprites, so GetReward has to
    // cope with any level index.
    if (_lootReward && _tmpText) SetText(_tmpText.Get(), std::to_string(_lootReward->GetReward(index)));
}

// ---- local content ---------------------------------------------------------

void UiShopWindowLocalContent::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_localShopContent", _localShopContent);
}

void UiShopWindowLocalContent::Start() {
    // Done in Start because the window registers itself in Awake. The result is used unchecked, so
    // a window must exist in the scene by then.
    _window = UiShopWindow::Container.Resolve();
    _window->AddLocalContentData(_localShopContent);
    _window->FetchLocalDailyRewards();
}

void UiShopWindowLocalContent::OnDestroy() {
    // The window may be destroyed before this component, so it is checked first. The call removes
    // all local records of the window, not just those added here.
    if (UiShopWindow* window = _window.Get()) window->RemoveLocalContentData();
    _window.Reset();
    ZelBehaviour::OnDestroy();
}

}  // namespace Modules::InAppPurchases
