/*
 * Runs the screens around the levels map: the HUD button, the restaurant cards over the map and
 * the restaurant window. Clicking the button shows the map, whose Visible value then makes cards
 * for the plots of floors with something unlocked. Clicking the card of a bought restaurant hands
 * its data to the window and shows it; the window builds a passive income card whose label drives
 * the income texts and buttons. Travelling closes window and map before the level changes. The
 * parts find each other through containers joined in Awake and left in OnDestroy.
 */
#include <stdexcept>
#include <string>

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/Ads/Rewarded/EventRewardedSuggested.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/LevelsMap/CanvasLevelsMapButton.h"
#include "Modules/LevelsMap/LevelsMapModel.h"
#include "Modules/LevelsMap/TriggerPurchaseNewLevelProvider.h"
#include "Modules/LevelsMap/UiCafeDataModel.h"
#include "Modules/LevelsMap/UiCafeDataPresenter.h"
#include "Modules/LevelsMap/UiCafeDataView.h"
#include "Modules/LevelsMap/UiCafeWindowModel.h"
#include "Modules/LevelsMap/UiCafeWindowPresenter.h"
#include "Modules/LevelsMap/UiCafeWindowView.h"
#include "Modules/LevelsMap/UiLevelsMapButtonModel.h"
#include "Modules/LevelsMap/UiLevelsMapOperations.h"
#include "Modules/LevelsMap/UiShowCafeData.h"
#include "Modules/Looting/LootableDefinition.h"
#include "Modules/ScreenFade/ScreenFadeModel.h"
#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Instantiate.h"
#include "engine/Listener.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/UI/RectTransform.h"

ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::TriggerPurchaseNewLevelProvider, "TriggerPurchaseNewLevelProvider");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::UiLevelsMapButtonModel, "UiLevelsMapButtonModel");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::CanvasLevelsMapButton, "CanvasLevelsMapButton");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::UiCafeDataModel, "UiCafeDataModel");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::UiCafeDataPresenter, "UiCafeDataPresenter");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::UiCafeDataView, "UiCafeDataView");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::UiShowCafeData, "UiShowCafeData");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::UiCafeWindowModel, "UiCafeWindowModel");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::UiCafeWindowView, "UiCafeWindowView");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::UiCafeWindowPresenter, "UiCafeWindowPresenter");

namespace Modules::LevelsMap {

using ::Core::DependencyManagement::ZelLocator;
using SceneManager = LevelManagement::Manager::ServiceSceneManager;
using ClickListener = engine::Listener<void()>;

namespace {

// Any fade value above zero counts, so 0.1 blocks clicks just as 1 does. Without a fade model
// nothing counts as fading and clicks go through.
bool Fading() {
    auto fade = ScreenFade::ScreenFadeModel::Container.Resolve(true);
    return fade.Get() && fade.Get()->Fade.Value() > 0.0f;
}

LevelsMapModel* Map() { return LevelsMapModel::Container().Resolve(true).Get(); }

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// The pivot of `rect` at the screen point `screen` of a camera.
void PlaceAtScreen(engine::Transform& transform, const glm::vec3& screen) {
    // A RectTransform takes only x and y of the screen point; a plain transform takes all three,
    // depth included.
    if (auto* rect = transform.gameObject().GetComponent<engine::RectTransform>())
        rect->SetPosition(glm::vec2(screen));
    else
        transform.SetPosition(screen);
}

}  // namespace

// ---- purchase zone of the next restaurant -------------------------------

::Core::DependencyManagement::SingleContainer<TriggerPurchaseNewLevelProvider>& TriggerPurchaseNewLevelProvider::Container() {
    return ZelLocator::Single<TriggerPurchaseNewLevelProvider>();
}

void TriggerPurchaseNewLevelProvider::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_trigger", _trigger);
}

void TriggerPurchaseNewLevelProvider::Awake() { Container().Attach(this); }

void TriggerPurchaseNewLevelProvider::OnDestroy() { Container().Detach(this); }

// ---- HUD map button -----------------------------------------------------

::Core::DependencyManagement::SingleContainer<UiLevelsMapButtonModel>& UiLevelsMapButtonModel::Container() {
    return ZelLocator::Single<UiLevelsMapButtonModel>();
}

void UiLevelsMapButtonModel::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_node", _node);
}

void UiLevelsMapButtonModel::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    // NodeProgress is published only when a node is set, so a button without one has no such
    // property.
    if (Progression::ProgressionNode* node = _node.Get()) v.Property("NodeProgress", node->Progress);
    v.Property("Clicked", Clicked);
}

void UiLevelsMapButtonModel::Awake() { Container().Attach(this); }

void UiLevelsMapButtonModel::OnDestroy() { Container().Detach(this); }

void UiLevelsMapButtonModel::OnEnable() { Clicked.AddListener<&UiLevelsMapButtonModel::OnClicked>(this); }

void UiLevelsMapButtonModel::OnDisable() { Clicked.RemoveListener<&UiLevelsMapButtonModel::OnClicked>(this); }

void UiLevelsMapButtonModel::OnClicked() {
    if (Fading()) return;
    // While the purchase zone shows its upgrade, the click is dropped and the map stays closed. A
    // missing zone, or a zone without a trigger, does not block the map.
    if (auto zone = TriggerPurchaseNewLevelProvider::Container().Resolve(true); zone.Get()) {
        const Progression::ModelUpgradeTrigger* trigger = zone.Get()->Trigger();
        if (trigger && trigger->UpgradeVisible.Value()) return;
    }
    if (LevelsMapModel* map = Map()) map->Show();
}

void CanvasLevelsMapButton::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_node", _node);
    v.Field("_requiredLevel", _requiredLevel);
}

void CanvasLevelsMapButton::Start() {
    // Listening lasts from Start to OnDestroy instead of following enable and disable, because
    // OnLevel switches off this very object and must still hear the level that switches it back
    // on. Without a node nothing is listened to and the object keeps its state.
    if (!(_subscribed = _node)) return;
    _subscribed->Progress.AddListener<&CanvasLevelsMapButton::OnLevel>(this);
}

void CanvasLevelsMapButton::OnDestroy() {
    if (Progression::ProgressionNode* node = _subscribed.Get()) node->Progress.RemoveListener<&CanvasLevelsMapButton::OnLevel>(this);
    _subscribed.Reset();
}

void CanvasLevelsMapButton::OnLevel(const int32_t& level) {
    const Progression::ProgressionNode* node = _subscribed.Get();
    // Both conditions must hold: with _requiredLevel at 5, level 4 hides the button, and level 5
    // shows it only if the node is unlocked.
    gameObject().SetActive(node && node->Unlocked.Value() && level >= _requiredLevel);
}

// Same test as OnLevel, but made on _node and its present values, so LevelsMapPresenter can ask
// before Start has run or a level change has come. Without a node the answer is no.
bool CanvasLevelsMapButton::Allows() const {
    const Progression::ProgressionNode* node = _node.Get();
    return node && node->Unlocked.Value() && node->Progress.Value() >= _requiredLevel;
}

// ---- screen cards -------------------------------------------------------

void UiCafeDataModel::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("CurrentData", CurrentData);
    v.Property("Clicked", Clicked);
}

void UiCafeDataModel::OnEnable() { Clicked.AddListener<&UiCafeDataModel::OnClicked>(this); }

void UiCafeDataModel::OnDisable() { Clicked.RemoveListener<&UiCafeDataModel::OnClicked>(this); }

void UiCafeDataModel::OnClicked() {
    if (Fading()) return;
    // A restaurant not bought has no window.
    const LevelsMapModel* map = Map();
    if (!map || map->GetCafeStatus(CurrentData.Value().Get()) == CafeStatus::Locked) return;
    auto window = UiCafeWindowModel::Container().Resolve(true);
    if (!window.Get()) return;
    // The data goes in before Visible, so the window's presenter builds its income card for this
    // restaurant when the window is shown.
    window.Get()->CurrentData.SetValue(CurrentData.Value());
    window.Get()->Visible.SetValue(true);
}

void UiCafeDataView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_prestigeView", _prestigeView);
    v.Field("_lockedView", _lockedView);
    v.Field("_unlockedView", _unlockedView);
    v.Field("_unlockedSelectedView", _unlockedSelectedView);
    v.Field("_requiredLevelPrefix", _requiredLevelPrefix);
    v.Field("_requiredLevelOutput", _requiredLevelOutput);
    v.Field("_unlockedCafeTitleOutput", _unlockedCafeTitleOutput);
    v.Field("_prestigeLevelOutput", _prestigeLevelOutput);
    v.Field("_defaultStar", _defaultStar);
    v.Field("_emptyStar", _emptyStar);
    v.Field("_stars", _stars);
}

void UiCafeDataPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_cafeDataModel", _cafeDataModel);
    v.Field("_cafeDataView", _cafeDataView);
}

void UiCafeDataPresenter::OnEnable() {
    // _listened holds the model used here, so OnDisable removes the listener from that one even if
    // _cafeDataModel has since changed.
    if ((_listened = _cafeDataModel)) _listened->CurrentData.AddListener<&UiCafeDataPresenter::OnCurrentData>(this);
}

void UiCafeDataPresenter::OnDisable() {
    if (UiCafeDataModel* model = _listened.Get()) model->CurrentData.RemoveListener<&UiCafeDataPresenter::OnCurrentData>(this);
    _listened.Reset();
}

void UiCafeDataPresenter::OnCurrentData(const engine::Ref<CafeData>& cafe) {
    // An empty value leaves the card as it was. Without a map the status can't be asked, and the
    // restaurant is presented as locked.
    if (!cafe) return;
    const LevelsMapModel* map = Map();
    Present(*cafe, map ? map->GetCafeStatus(cafe.Get()) : CafeStatus::Locked);
}

void UiCafeDataPresenter::Present(const CafeData& cafe, CafeStatus status) {
    UiCafeDataView* view = _cafeDataView.Get();
    if (!view) return;
    const int32_t prestige = cafe.PrestigeNode() ? cafe.PrestigeNode()->Progress.Value() : 0;
    // Each case sets all four groups, so nothing of an earlier status stays on screen. The title
    // is written only for Unlocked and the required level only for Locked, where a prefix "Level"
    // and 12 give "Level 12".
    switch (status) {
        case CafeStatus::UnlockedAndSelected:
            SetActive(view->_lockedView.Get(), false);
            SetActive(view->_prestigeView.Get(), true);
            SetActive(view->_unlockedView.Get(), false);
            SetActive(view->_unlockedSelectedView.Get(), true);
            ShowStars(prestige);
            return;
        case CafeStatus::Unlocked:
            SetText(view->_unlockedCafeTitleOutput.Get(), cafe.Name());
            SetActive(view->_lockedView.Get(), false);
            SetActive(view->_prestigeView.Get(), true);
            SetActive(view->_unlockedView.Get(), true);
            SetActive(view->_unlockedSelectedView.Get(), false);
            ShowStars(prestige);
            return;
        case CafeStatus::Locked:
            SetText(view->_requiredLevelOutput.Get(),
                    view->_requiredLevelPrefix.GetLocalizedString() + " " + std::to_string(cafe.RequiredLevel()));
            SetActive(view->_lockedView.Get(), true);
            SetActive(view->_prestigeView.Get(), false);
            SetActive(view->_unlockedView.Get(), false);
            SetActive(view->_unlockedSelectedView.Get(), false);
            return;
    }
    // Reached only when the status matches none of the cases above, since each of them returns.
    throw std::out_of_range("Unknown restaurant status " + std::to_string(static_cast<int32_t>(status)));
}

void UiCafeDataPresenter::ShowStars(int32_t prestige) {
    UiCafeDataView* view = _cafeDataView.Get();
    SetText(view->_prestigeLevelOutput.Get(), std::to_string(prestige));
    // Star i is filled when i <= prestige - 1: prestige 2 fills stars 0 and 1, and prestige 0
    // fills none because 0 <= -1 is false. The index is cast to a signed type for that last case,
    // as an unsigned comparison would turn -1 into a huge number. Prestige above the number of
    // stars fills them all.
    for (size_t i = 0; i < view->_stars.size(); ++i)
        if (engine::Image* star = view->_stars[i].Get())
            star->sprite = static_cast<int32_t>(i) <= prestige - 1 ? view->_defaultStar : view->_emptyStar;
}

::Core::DependencyManagement::SingleContainer<UiShowCafeData>& UiShowCafeData::Container() {
    return ZelLocator::Single<UiShowCafeData>();
}

void UiShowCafeData::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_uiCafeDataModelPrefab", _uiCafeDataModelPrefab);
    v.Field("_root", _root);
    v.Field("_camera", _camera);
}

void UiShowCafeData::Awake() {
    Container().Attach(this);
    // Room for eight cards up front; more still fit, at the cost of the vector growing.
    _uiCafeDataModels.reserve(8);
    if (LevelsMapModel* map = Map()) {
        _listening = true;
        map->Visible.AddListener<&UiShowCafeData::OnMapVisible>(this);
    }
}

void UiShowCafeData::OnDestroy() {
    if (LevelsMapModel* map = Map(); map && _listening) map->Visible.RemoveListener<&UiShowCafeData::OnMapVisible>(this);
    _listening = false;
    Container().Detach(this);
}

void UiShowCafeData::OnMapVisible(const bool& visible) {
    const LevelsMapModel* map = Map();
    // Hiding does nothing here: the cards go in Clear, which the map's closing sequence calls
    // after the screen fade, so they don't vanish in plain view. No cards are made while
    // AnimationState is set.
    if (!visible || !map || map->AnimationState.Value()) return;
    const engine::GameObject* prefab = _uiCafeDataModelPrefab.Get();
    if (!prefab) return;
    for (const auto& floor : map->FloorModels()) {
        // A floor needs one unlocked plot to get cards, but then its locked plots get them too,
        // and those show the level they require.
        if (!floor || !floor->IsAnyPartUnlocked()) continue;
        for (const auto& part : floor->PartModels()) {
            if (!part) continue;
            engine::GameObject& object = engine::Instantiate(*prefab, _root.Get());
            // Activated before the data is set, so that the card's presenter, which starts
            // listening in OnEnable, hears CurrentData change.
            object.SetActive(true);
            // Each new card becomes the first child of its parent, so the cards end up in reverse
            // order of creation.
            object.transform().SetAsFirstSibling();
            UiCafeDataModel* card = object.GetComponent<UiCafeDataModel>();
            if (!card) continue;
            card->Target = part->_cafeDataPoint;
            card->CurrentData.SetValue(part->_cafeData);
            // Placed at once, so the card does not sit at the prefab's position until the next
            // LateUpdate.
            Place(*card);
            _uiCafeDataModels.emplace_back(card);
        }
    }
}

void UiShowCafeData::LateUpdate() {
    // The screen point of a map position moves with the camera, so the cards are projected again
    // here; a card that has been destroyed elsewhere is skipped.
    for (const auto& card : _uiCafeDataModels)
        if (UiCafeDataModel* c = card.Get()) Place(*c);
}

void UiShowCafeData::Place(UiCafeDataModel& card) const {
    const engine::Camera* camera = _camera.Get();
    const engine::Transform* target = card.Target.Get();
    // Without a camera or target the card stays where it is.
    if (!camera || !target) return;
    PlaceAtScreen(card.transform(), camera->WorldToScreenPoint(target->position()));
}

void UiShowCafeData::Clear() {
    // The whole game objects are destroyed, not just the models, and the list is emptied so
    // LateUpdate has nothing left to place.
    for (const auto& card : _uiCafeDataModels)
        if (UiCafeDataModel* c = card.Get()) engine::Engine::Current().Destroy(&c->gameObject());
    _uiCafeDataModels.clear();
}

// ---- restaurant window --------------------------------------------------

::Core::DependencyManagement::SingleContainer<UiCafeWindowModel>& UiCafeWindowModel::Container() {
    return ZelLocator::Single<UiCafeWindowModel>();
}

void UiCafeWindowModel::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
    v.Property("CurrentData", CurrentData);
    v.Property("CloseButton", CloseButton);
}

void UiCafeWindowModel::Awake() {
    Container().Attach(this);
    CloseButton.AddListener<&UiCafeWindowModel::OnClose>(this);
}

void UiCafeWindowModel::OnDestroy() {
    CloseButton.RemoveListener<&UiCafeWindowModel::OnClose>(this);
    Container().Detach(this);
}

void UiCafeWindowView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_icon", _icon);
    v.Field("_currencyIcons", _currencyIcons);
    v.Field("_prestigeLevelOutput", _prestigeLevelOutput);
    v.Field("_currentIncomeOutput", _currentIncomeOutput);
    v.Field("_maxIncomeOutput", _maxIncomeOutput);
    v.Field("_travelButton", _travelButton);
    v.Field("_takeIncomeButton", _takeIncomeButton);
    v.Field("_takeIncomeRWButton", _takeIncomeRWButton);
}

void UiCafeWindowView::OnEnable() {
    _listening = true;
    if (engine::Button* b = _travelButton.Get()) b->AddListener(ClickListener::Of<&UiCafeWindowView::OnTravel>(this));
    if (engine::Button* b = _takeIncomeButton.Get()) b->AddListener(ClickListener::Of<&UiCafeWindowView::OnTake>(this));
    if (engine::Button* b = _takeIncomeRWButton.Get()) b->AddListener(ClickListener::Of<&UiCafeWindowView::OnTakeRewarded>(this));
}

void UiCafeWindowView::OnDisable() {
    // The flag keeps a disable without a matching enable from removing anything. The listeners are
    // built again here, so method and object must match those given in OnEnable for a removal to
    // find them.
    if (!_listening) return;
    _listening = false;
    if (engine::Button* b = _travelButton.Get()) b->RemoveListener(ClickListener::Of<&UiCafeWindowView::OnTravel>(this));
    if (engine::Button* b = _takeIncomeButton.Get()) b->RemoveListener(ClickListener::Of<&UiCafeWindowView::OnTake>(this));
    if (engine::Button* b = _takeIncomeRWButton.Get()) b->RemoveListener(ClickListener::Of<&UiCafeWindowView::OnTakeRewarded>(this));
}

void UiCafeWindowView::UpdateIncomeButtonsActive(bool interactable) {
    // The income buttons stay visible and only stop reacting, while the travel button below is
    // hidden altogether.
    if (engine::Button* b = _takeIncomeButton.Get()) b->interactable = interactable;
    if (engine::Button* b = _takeIncomeRWButton.Get()) b->interactable = interactable;
}

void UiCafeWindowView::UpdateTravelButtonActive(bool active) {
    if (engine::Button* b = _travelButton.Get()) b->gameObject().SetActive(active);
}

void UiCafeWindowPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_model", _model);
    v.Field("_view", _view);
    v.Field("_passiveIncomeCardPrefab", _passiveIncomeCardPrefab);
}

void UiCafeWindowPresenter::OnEnable() {
    // References to the view and model listened to are kept, so OnDisable detaches from these two
    // even if the fields are reassigned.
    if ((_listenedView = _view)) {
        _listenedView->TravelButtonClicked.AddListener<&UiCafeWindowPresenter::OnTravel>(this);
        _listenedView->TakeIncomeButtonClicked.AddListener<&UiCafeWindowPresenter::OnTake>(this);
        _listenedView->TakeIncomeRWButtonClicked.AddListener<&UiCafeWindowPresenter::OnTakeRewarded>(this);
    }
    if ((_listenedModel = _model)) {
        _listenedModel->Visible.AddListener<&UiCafeWindowPresenter::OnVisible>(this);
        _listenedModel->CurrentData.AddListener<&UiCafeWindowPresenter::OnCurrentData>(this);
    }
}

void UiCafeWindowPresenter::OnDisable() {
    if (UiCafeWindowModel* model = _listenedModel.Get()) {
        model->Visible.RemoveListener<&UiCafeWindowPresenter::OnVisible>(this);
        model->CurrentData.RemoveListener<&UiCafeWindowPresenter::OnCurrentData>(this);
    }
    if (UiCafeWindowView* view = _listenedView.Get()) {
        view->TravelButtonClicked.RemoveListener<&UiCafeWindowPresenter::OnTravel>(this);
        view->TakeIncomeButtonClicked.RemoveListener<&UiCafeWindowPresenter::OnTake>(this);
        view->TakeIncomeRWButtonClicked.RemoveListener<&UiCafeWindowPresenter::OnTakeRewarded>(this);
    }
    _listenedModel.Reset();
    _listenedView.Reset();
    DisposeCard();
    // Forgetting the currency makes the next card's label set the currency pictures again.
    _iconCurrency = nullptr;
}

void UiCafeWindowPresenter::OnVisible(const bool& visible) {
    // Runs on hide and show alike: hiding must drop the card, and showing again must not leave a
    // second one behind.
    DisposeCard();
    if (!visible) return;
    if (auto analytics = ZelLocator::Resolve<::Core::Analytics::ServiceZelAnalytics>(true); analytics.Get())
        analytics.Get()->Send(Ads::Rewarded::EventRewardedSuggested(PassiveIncome));
    MakeCard();
    UpdateView();
}

// When the data changes while the window is hidden, only the view is refreshed. OnVisible makes
// the card later, so a click on a map card does not build it twice.
void UiCafeWindowPresenter::OnCurrentData(const engine::Ref<CafeData>&) {
    // The card belongs to the window's restaurant: a new one while shown replaces it.
    if (_model && _model->Visible.Value() && _passiveIncomeCard) {
        DisposeCard();
        MakeCard();
    }
    UpdateView();
}

void UiCafeWindowPresenter::DisposeCard() {
    PassiveIncome::ModelPassiveIncomeCard* card = _passiveIncomeCard.Get();
    // The reference is cleared before the listener is removed and the object destroyed, so
    // whatever runs meanwhile sees no current card.
    _passiveIncomeCard.Reset();
    if (!card) return;
    card->LabelCurrentAccumulations.RemoveListener<&UiCafeWindowPresenter::OnAccumulation>(this);
    engine::Engine::Current().Destroy(&card->gameObject());
}

void UiCafeWindowPresenter::MakeCard() {
    const LevelsMapModel* map = Map();
    Looting::LootableDefinition* currency = nullptr;
    // Without a map or a current currency no card is made, and the window shows without one.
    if (!map || !map->TryGetCurrentLootableDefinition(currency)) return;
    const CafeData* cafe = _model ? _model->CurrentData.Value().Get() : nullptr;
    const engine::GameObject* prefab = _passiveIncomeCardPrefab.Get();
    if (!cafe || !prefab) return;
    engine::GameObject& object = engine::Instantiate(*prefab, &transform());
    object.SetActive(true);
    auto* card = object.GetComponent<PassiveIncome::ModelPassiveIncomeCard>();
    if (!card) return;
    // Set before the listener is added, because OnAccumulation returns early when there is no
    // current card.
    _passiveIncomeCard = card;
    // row is a copy, so putting the current currency into it leaves the restaurant's own data
    // alone.
    PassiveIncomeData row = cafe->GetPassiveIncomeData();
    row.currencyDefinition = currency;
    card->Init(cafe->LevelIndex(), row);
    card->LabelCurrentAccumulations.AddListener<&UiCafeWindowPresenter::OnAccumulation>(this);
}

void UiCafeWindowPresenter::UpdateView() {
    const CafeData* cafe = _model ? _model->CurrentData.Value().Get() : nullptr;
    UiCafeWindowView* view = _view.Get();
    if (!cafe || !view) return;
    if (engine::Image* icon = view->_icon.Get()) icon->sprite = cafe->_icon;
    SetText(view->_prestigeLevelOutput.Get(), std::to_string(cafe->PrestigeNode() ? cafe->PrestigeNode()->Progress.Value() : 0));
    const LevelsMapModel* map = Map();
    const LevelMapPartModel* current = map ? map->CurrentLevelPart.Value().Get() : nullptr;
    // Travel is offered only when the current plot is known and belongs to another restaurant;
    // pointers are compared, not ids.
    view->UpdateTravelButtonActive(current && current->CafeData() != cafe);
}

void UiCafeWindowPresenter::OnAccumulation(const std::string& label) {
    const LevelsMapModel* map = Map();
    const PassiveIncome::ModelPassiveIncomeCard* card = _passiveIncomeCard.Get();
    UiCafeWindowView* view = _view.Get();
    if (!map || !map->CurrentLevelPart.Value() || !card || !view) return;
    // The two texts read as one: label "120" with capacity 500 gives "120/" and "500". Both are
    // put together in the reused _text, and a text is written only when it differs, so a label
    // that keeps changing does not rewrite the same capacity.
    if (engine::Text* text = view->_currentIncomeOutput.Get()) {
        _text.assign(label);
        _text += '/';
        if (text->GetText() != _text) text->text.assign(_text);
    }
    if (engine::Text* text = view->_maxIncomeOutput.Get()) {
        _text.clear();
        _text += std::to_string(card->Data.capacity);
        if (text->GetText() != _text) text->text.assign(_text);
    }
    // The payout currency's picture, looked up once per currency.
    const Looting::LootableDefinition* currency = card->Data.currencyDefinition.Get();
    // The sprite is looked up by icon first, then by iconLabel; if neither finds one, the images
    // get null. The currency is remembered even then, so a failed search is not repeated at each
    // label change.
    if (currency != _iconCurrency) {
        _iconCurrency = currency;
        engine::Sprite* icon = nullptr;
        if (const engine::Content* content = gameObject().engine().content(); currency && content) {
            icon = content->FindAsset<engine::Sprite>(currency->icon);
            if (!icon) icon = content->FindAsset<engine::Sprite>(currency->iconLabel);
        }
        for (const auto& image : view->_currencyIcons)
            if (engine::Image* i = image.Get()) i->sprite = icon;
    }
    view->UpdateIncomeButtonsActive(card->CanCollect.Value());
}

void UiCafeWindowPresenter::OnTake() {
    PassiveIncome::ModelPassiveIncomeCard* card = _passiveIncomeCard.Get();
    if (!card) return;
    card->BtnCollect.Emit();
    // The card is fetched again because handlers of BtnCollect may have disposed of it or replaced
    // it. Refreshing directly brings texts and buttons up to date even if the label did not
    // change.
    if ((card = _passiveIncomeCard.Get())) OnAccumulation(card->LabelCurrentAccumulations.Value());
}

void UiCafeWindowPresenter::OnTakeRewarded() {
    PassiveIncome::ModelPassiveIncomeCard* card = _passiveIncomeCard.Get();
    if (!card) return;
    card->BtnRewarded.Emit();
    // As in OnTake, the card held before the emit may be gone by now.
    if ((card = _passiveIncomeCard.Get())) OnAccumulation(card->LabelCurrentAccumulations.Value());
}

void UiCafeWindowPresenter::OnTravel() {
    const CafeData* cafe = _model ? _model->CurrentData.Value().Get() : nullptr;
    LevelsMapModel* map = Map();
    if (!cafe || !map) return;
    const CafeStatus status = map->GetCafeStatus(cafe);
    if (status == CafeStatus::Locked) {
        engine::Log::Warning("Travel to " + cafe->id() + " refused: the restaurant is not unlocked", this);
        return;
    }
    const int32_t index = cafe->LevelIndex();
    // Hiding the window also disposes of its income card, through OnVisible.
    _model->Visible.SetValue(false);
    map->Hide();
    if (UiLevelsMapOperations* ui = map->UiOperations()) {
        ui->HideMarker();
        ui->ClearSequences();
        ui->ClearRequiredLevelDisplays();
    }
    // The new plot becomes current before the scene service is asked to change level, so code
    // reacting to that change already finds it. ChangeLevel comes last, after window, map and
    // marker are put away.
    map->CurrentLevelPart.SetValue(engine::Ref<LevelMapPartModel>(&map->GetLevel(index)));
    if (auto scenes = SceneManager::Container.Resolve(true); scenes.Get()) scenes.Get()->ChangeLevel(index);
}

}  // namespace Modules::LevelsMap
