/*
 * Builds the map's flat list of plots at Awake and drives what is shown through observable values
 * that other components listen to. The map initialises its floors, each floor its plots, and each
 * plot hands itself to the components on its object. The list is the shared base for the later
 * lookups, so Awake must have run before a plot is asked for by index. Start then needs the scene
 * manager's current level to choose the current plot. The show methods settle cars, marker and
 * flags before they raise `Visible`.
 */
#include "Modules/LevelsMap/LevelsMapModel.h"

#include <stdexcept>
#include <string>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/LevelsMap/ILevelPartModelAssignable.h"
#include "Modules/LevelsMap/UiLevelsMapOperations.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::LevelsMapModel, "LevelsMapModel");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::LevelMapPartModel, "LevelMapPartModel");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::LevelsMapFloorModel, "LevelsMapFloorModel");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::PlayerCarModel, "PlayerCarModel");

namespace Modules::LevelsMap {

using SceneManager = LevelManagement::Manager::ServiceSceneManager;

// ---- plot ---------------------------------------------------------------

void LevelMapPartModel::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_progressionNode", _progressionNode);
    v.Field("_cafeData", _cafeData);
    v.Field("_animationTriggerKey", _animationTriggerKey);
    v.Field("_cameraLocalPosition", _cameraLocalPosition);
    v.Field("_playerCarModel", _playerCarModel);
    v.Field("_markerPoint", _markerPoint);
    v.Field("_cafeDataPoint", _cafeDataPoint);
}

void LevelMapPartModel::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("AppearingStarted", AppearingStarted);
    v.Property("AppearingFinished", AppearingFinished);
}

// A plot without a node counts as locked. Both tests are needed: a node that is unlocked but still
// at progress 0 leaves the plot locked until its first level is bought.
bool LevelMapPartModel::IsUnlocked() const {
    const Progression::ProgressionNode* node = Node();
    return node && node->Unlocked.Value() && node->Progress.Value() > 0;
}

void LevelMapPartModel::Initialize(LevelsMapFloorModel& floor) {
    // The marker point keeps its world pose out of the plot's animated hierarchy.
    if (engine::Transform* marker = _markerPoint.Get()) marker->SetParent(&transform().root(), true);
    // An empty key leaves the optional unset, so a plot without an appearing state can be told
    // from one whose hash happens to be 0.
    if (!_animationTriggerKey.empty()) AnimationTriggerKey = engine::Animator::StringToHash(_animationTriggerKey);
    RootFloor.SetValue(engine::Ref<LevelsMapFloorModel>(&floor));
    // The hand-over comes last, so that a component can already read RootFloor and
    // AnimationTriggerKey inside Assign. The search covers the components of the plot's own
    // object, not those of its children.
    for (const auto& component : gameObject().components())
        if (auto* assignable = dynamic_cast<ILevelPartModelAssignable*>(component.get())) assignable->Assign(*this);
}

// ---- floor --------------------------------------------------------------

void LevelsMapFloorModel::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_parts", _parts);
}

int32_t LevelsMapFloorModel::UnlockedPartsCount() const {
    int32_t count = 0;
    for (const auto& part : _parts)
        if (part && part->IsUnlocked()) ++count;
    return count;
}

// Plots are initialised even on a floor that is about to be switched off, because the map needs
// their RootFloor. The active state is decided once here; a plot unlocked later does not switch
// its floor on through this method.
void LevelsMapFloorModel::Initialize() {
    DefaultPosition = transform().position();
    for (const auto& part : _parts)
        if (part) part->Initialize(*this);
    gameObject().SetActive(IsAnyPartUnlocked());
}

// ---- car ----------------------------------------------------------------

void PlayerCarModel::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
}

// The local pose is recorded here, before anything moves the car, since Restore has no other
// source for it. Renderers are collected once, so one added below the car later would not follow
// `Visible`.
void PlayerCarModel::Awake() {
    std::vector<engine::Renderer*> found;
    gameObject().GetComponentsInChildren(found, true);
    for (engine::Renderer* r : found) _renderers.emplace_back(r);
    DefaultLocalPosition = transform().localPosition();
    DefaultLocalRotation = transform().localRotation();
    _listening = true;
    Visible.AddListener<&PlayerCarModel::OnVisible>(this);
}

void PlayerCarModel::OnDestroy() {
    if (_listening) Visible.RemoveListener<&PlayerCarModel::OnVisible>(this);
    _listening = false;
}

void PlayerCarModel::Restore() { transform().SetLocalPositionAndRotation(DefaultLocalPosition, DefaultLocalRotation); }

// Switches renderers and leaves the object active, so a hidden car still has a usable transform;
// ShowBrowsing reads the parking pose from just such a car.
void PlayerCarModel::OnVisible(const bool& visible) {
    for (const auto& r : _renderers)
        if (engine::Renderer* renderer = r.Get()) renderer->SetEnabled(visible);
}

// ---- map ----------------------------------------------------------------

::Core::DependencyManagement::SingleContainer<LevelsMapModel>& LevelsMapModel::Container() {
    return ::Core::DependencyManagement::ZelLocator::Single<LevelsMapModel>();
}

void LevelsMapModel::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_uiLevelsMapOperations", _uiLevelsMapOperations);
    v.Field("_playerCarModel", _playerCarModel);
    v.Field("_animator", _animator);
    v.Field("_floors", _floors);
    v.Field("_cameraScrolling", _cameraScrolling);
    v.Field("_camera", _camera);
}

void LevelsMapModel::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
    v.Property("AnimationState", AnimationState);
    v.Property("CloseButtonActive", CloseButtonActive);
    v.Property("CompletelyVisible", CompletelyVisible);
    v.Property("LevelPartUnlocked", LevelPartUnlocked);
    v.Property("Close", Close);
}

// The floors must be initialised while the list is being built: the search for the last unlocked
// plot reads each plot's RootFloor, and HideCars walks the finished list.
void LevelsMapModel::Awake() {
    Container().Attach(this);
    _subscribed = true;
    Close.AddListener<&LevelsMapModel::Hide>(this);
    HideMarker();
    _levelParts.reserve(8);
    for (const auto& floor : _floors) {
        if (!floor) continue;
        floor->Initialize();
        // Positions run on across floors: with three plots on the first floor and two on the
        // second, the second floor's first plot gets index 3. Empty references take no position.
        for (const auto& part : floor->PartModels())
            if (part) _levelParts.push_back(part.Get());
    }
    // Walking backwards makes the first hit the unlocked plot furthest along: with plots 0 to 2
    // unlocked and 3 locked, plot 2 is taken. With none unlocked, both values stay empty.
    for (auto it = _levelParts.rbegin(); it != _levelParts.rend(); ++it) {
        if (!(*it)->IsUnlocked()) continue;
        LastUnlockedPart.SetValue(engine::Ref<LevelMapPartModel>(*it));
        LastUnlockedFloor.SetValue((*it)->RootFloor.Value());
        break;
    }
    HideCars();
}

void LevelsMapModel::Start() {
    CheckPlots();
    auto manager = SceneManager::Container.Resolve(true);
    // Without a scene manager the map falls back to level 0. An index outside the list is logged
    // and CurrentLevelPart stays empty, which the readers in this class allow for.
    const int32_t current = manager.Get() ? manager.Get()->Current.Value() : 0;
    if (current >= 0 && static_cast<size_t>(current) < _levelParts.size())
        CurrentLevelPart.SetValue(engine::Ref<LevelMapPartModel>(_levelParts[static_cast<size_t>(current)]));
    else
        engine::Log::Exception("The level map has no plot for the current level " + std::to_string(current), this);
}

void LevelsMapModel::OnDestroy() {
    if (_subscribed) Close.RemoveListener<&LevelsMapModel::Hide>(this);
    _subscribed = false;
    Container().Detach(this);
}

void LevelsMapModel::CheckPlots() const {
    auto manager = SceneManager::Container.Resolve(true);
    // The -1 switches off the test against the build's level count when no manager is there to
    // ask; the position test still runs.
    const int32_t levels = manager.Get() ? manager.Get()->LevelCount() : -1;
    for (size_t i = 0; i < _levelParts.size(); ++i) {
        const LevelMapPartModel& part = *_levelParts[i];
        const CafeData* cafe = part.CafeData();
        std::string fault;
        // The chain stops at the first fault, so a plot logs at most one message, and a missing
        // restaurant is caught before its level index is read. Logging does not stop the map from
        // starting.
        if (!cafe)
            fault = "has no restaurant";
        else if (cafe->LevelIndex() != static_cast<int32_t>(i))
            fault = "stands at position " + std::to_string(i) + " but its restaurant's level index is " + std::to_string(cafe->LevelIndex());
        else if (levels > 0 && cafe->LevelIndex() >= levels)
            fault = "names level " + std::to_string(cafe->LevelIndex()) + ", which the build does not hold";
        if (!fault.empty()) engine::Log::Exception("Level map plot " + part.gameObject().name() + " " + fault, &part);
    }
}

LevelMapPartModel& LevelsMapModel::GetLevel(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _levelParts.size())
        throw std::out_of_range("The level map has no plot " + std::to_string(index));
    return *_levelParts[static_cast<size_t>(index)];
}

// Plots are compared by address, so two plots with the same restaurant remain distinct.
int32_t LevelsMapModel::GetLevelIndex(const LevelMapPartModel& part) const {
    for (size_t i = 0; i < _levelParts.size(); ++i)
        if (_levelParts[i] == &part) return static_cast<int32_t>(i);
    throw std::runtime_error("The plot " + part.gameObject().name() + " is not on the level map");
}

// The first plot holding this restaurant decides. The selected one is found from the scene
// manager's current level and not from CurrentLevelPart, so the two can differ until the new level
// is loaded. A null restaurant, or one without a plot, reads as Locked.
CafeStatus LevelsMapModel::GetCafeStatus(const CafeData* cafe) const {
    for (size_t i = 0; i < _levelParts.size(); ++i) {
        if (_levelParts[i]->CafeData() != cafe || !cafe) continue;
        if (!_levelParts[i]->IsUnlocked()) return CafeStatus::Locked;
        auto manager = SceneManager::Container.Resolve(true);
        const int32_t current = manager.Get() ? manager.Get()->Current.Value() : 0;
        return static_cast<int32_t>(i) == current ? CafeStatus::UnlockedAndSelected : CafeStatus::Unlocked;
    }
    return CafeStatus::Locked;
}

// The return value tells two cases apart: false means no current plot, while true with a null
// currency means the plot has no restaurant or its restaurant has no currency. CurrentCurrency
// folds both into null.
bool LevelsMapModel::TryGetCurrentLootableDefinition(Looting::LootableDefinition*& currency) const {
    currency = nullptr;
    const LevelMapPartModel* part = CurrentLevelPart.Value().Get();
    if (!part) return false;
    currency = part->CafeData() ? part->CafeData()->GetCurrencyDefinition() : nullptr;
    return true;
}

Looting::LootableDefinition* LevelsMapModel::CurrentCurrency() const {
    Looting::LootableDefinition* currency = nullptr;
    TryGetCurrentLootableDefinition(currency);
    return currency;
}

void LevelsMapModel::HideCars() {
    for (LevelMapPartModel* part : _levelParts)
        if (PlayerCarModel* car = part->PlayerCar()) car->Visible.SetValue(false);
}

void LevelsMapModel::HideMarker() {
    if (UiLevelsMapOperations* ui = UiOperations()) ui->HideMarker();
}

// Swaps the plots' own cars for the map's car, which is placed at the pose of the current plot's
// hidden one. Without a current plot the car appears where it last stood and the camera is not
// moved.
void LevelsMapModel::ShowBrowsing(bool closeButton, bool animationState) {
    HideCars();
    const LevelMapPartModel* current = CurrentLevelPart.Value().Get();
    if (PlayerCarModel* car = PlayerCar()) {
        car->gameObject().SetActive(true);
        car->Visible.SetValue(true);
        if (const PlayerCarModel* parked = current ? current->PlayerCar() : nullptr)
            car->transform().SetPositionAndRotation(parked->transform().position(), parked->transform().rotation());
    }
    if (Scrolling::CameraDrag* drag = CameraScrolling(); drag && current) drag->SetLocalPosition(current->CameraLocalPosition());
    HideMarker();
    CloseButtonActive.SetValue(closeButton);
    AnimationState.SetValue(animationState);
    // Raised after the two flags, so a listener to `Visible` reads the close button and animation
    // state that belong to this showing.
    Visible.SetValue(true);
}

void LevelsMapModel::Show() { ShowBrowsing(true, false); }

// Differs from browsing in its flags: there is no close button, and the raised animation state
// keeps UiLevelsMapOperations from spawning required-level labels.
void LevelsMapModel::ShowForPrestige() { ShowBrowsing(false, true); }

void LevelsMapModel::Hide() {
    CloseButtonActive.SetValue(false);
    AnimationState.SetValue(false);
    Visible.SetValue(false);
}

// Takes the plot being unlocked. If plot 2 was the last one unlocked and plot 3 is passed, the
// marker and the visible car start at plot 2, while the camera and the current plot go to 3.
void LevelsMapModel::Show(LevelMapPartModel& part) {
    HideCars();
    // Must be read before LastUnlockedPart is overwritten below, or the plot being left would be
    // lost.
    LevelMapPartModel* previous = LastUnlockedPart.Value().Get();
    // Without an earlier plot there is nowhere to start the marker or park the old car.
    if (previous && previous != &part) {
        // SetMarker places the marker one frame later, so its screen position is taken after the
        // camera move at the end of this method.
        if (UiLevelsMapOperations* ui = UiOperations()) ui->SetMarker(*previous);
    }
    if (PlayerCarModel* car = PlayerCar()) {
        // The map's car is switched off both as an object and through its renderers; ShowBrowsing
        // has to undo both.
        car->gameObject().SetActive(false);
        car->Visible.SetValue(false);
    }
    if (previous && previous != &part) {
        if (PlayerCarModel* car = previous->PlayerCar()) {
            car->Restore();
            car->Visible.SetValue(true);
        }
    }
    LastUnlockedPart.SetValue(engine::Ref<LevelMapPartModel>(&part));
    LastUnlockedFloor.SetValue(part.RootFloor.Value());
    CurrentLevelPart.SetValue(engine::Ref<LevelMapPartModel>(&part));
    CloseButtonActive.SetValue(false);
    AnimationState.SetValue(true);
    Visible.SetValue(true);
    if (Scrolling::CameraDrag* drag = CameraScrolling()) drag->SetLocalPosition(part.CameraLocalPosition());
    // Emitted last, so a listener finds the new plot, the flags and the camera position already in
    // place.
    LevelPartUnlocked.Emit();
}

}  // namespace Modules::LevelsMap
