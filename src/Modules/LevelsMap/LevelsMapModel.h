#pragma once
// The level map, a single service: every plot in level order (floors in order, plots in order
// within a floor: a plot's position is its restaurant's level index), the current and the last
// unlocked plot, and the three ways it is shown: browsing (from the map button), the unlock
// presentation of a plot, and the prestige view. The swap of cameras behind fades is the map
// presenter's.
//
// At start every plot's level index must equal its position and name a level the scene manager
// can load; otherwise an error naming the plot is logged.
#include <cstdint>
#include <vector>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/LevelsMap/CafeStatus.h"
#include "Modules/LevelsMap/LevelMapPartModel.h"
#include "Modules/LevelsMap/LevelsMapFloorModel.h"
#include "Modules/LevelsMap/PlayerCarModel.h"
#include "Modules/Scrolling/CameraDrag.h"
#include "engine/Animation/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Camera.h"

namespace Modules::LevelsMap {

class UiLevelsMapOperations;

class LevelsMapModel : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<LevelsMapModel>& Container();

    engine::Ref<UiLevelsMapOperations> _uiLevelsMapOperations;
    engine::Ref<PlayerCarModel> _playerCarModel;
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<LevelsMapFloorModel>> _floors;
    engine::Ref<Scrolling::CameraDrag> _cameraScrolling;
    engine::Ref<engine::Camera> _camera;

    ::Core::MVVM::ObservableData<bool> Visible{false};
    ::Core::MVVM::ObservableData<bool> AnimationState{false};
    ::Core::MVVM::ObservableData<bool> CloseButtonActive{false};
    ::Core::MVVM::ObservableData<bool> CompletelyVisible{false};
    ::Core::MVVM::ObservableData<engine::Ref<LevelMapPartModel>> CurrentLevelPart;
    ::Core::MVVM::ObservableData<engine::Ref<LevelMapPartModel>> LastUnlockedPart;
    ::Core::MVVM::ObservableData<engine::Ref<LevelsMapFloorModel>> LastUnlockedFloor;
    ::Core::MVVM::ObservableCommand<> LevelPartUnlocked;
    ::Core::MVVM::ObservableCommand<> Close;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    UiLevelsMapOperations* UiOperations() const { return _uiLevelsMapOperations.Get(); }
    PlayerCarModel* PlayerCar() const { return _playerCarModel.Get(); }
    engine::Animator* Animator() const { return _animator.Get(); }
    Scrolling::CameraDrag* CameraScrolling() const { return _cameraScrolling.Get(); }
    engine::Camera* Camera() const { return _camera.Get(); }
    const std::vector<engine::Ref<LevelsMapFloorModel>>& FloorModels() const { return _floors; }
    const std::vector<LevelMapPartModel*>& LevelModels() const { return _levelParts; }

    // Throws std::out_of_range outside the list.
    LevelMapPartModel& GetLevel(int32_t index) const;
    // Throws std::runtime_error for a plot that is not on the map.
    int32_t GetLevelIndex(const LevelMapPartModel& part) const;
    // The plots of `floor`, in order, that are not unlocked.
    template <class F>
    void ForEachLockedLevelOnFloor(const LevelsMapFloorModel* floor, F&& f) const {
        for (LevelMapPartModel* part : _levelParts)
            if (!part->IsUnlocked() && part->RootFloor.Value().Get() == floor) f(*part);
    }
    CafeStatus GetCafeStatus(const CafeData* cafe) const;
    // The current restaurant's currency (may itself be null); false without a current plot.
    bool TryGetCurrentLootableDefinition(Looting::LootableDefinition*& currency) const;
    // The current restaurant's currency, or none.
    Looting::LootableDefinition* CurrentCurrency() const;

    void Show();
    void Show(LevelMapPartModel& part);
    void ShowForPrestige();
    void Hide();

private:
    void ShowBrowsing(bool closeButton, bool animationState);
    void HideCars();
    void HideMarker();
    void CheckPlots() const;

    std::vector<LevelMapPartModel*> _levelParts;
    bool _subscribed = false;
};

}  // namespace Modules::LevelsMap
