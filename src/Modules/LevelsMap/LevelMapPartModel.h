#pragma once
// One plot of the level map: the restaurant it stands for, the node that unlocks it (bought in
// the previous restaurant), where the map camera, the car, the marker and the screen card stand
// for it, and the map animator state that makes it appear. It counts as unlocked once its node
// is unlocked and above level 0.
#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/LevelsMap/CafeData.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::LevelsMap {

class LevelsMapFloorModel;
class PlayerCarModel;

class LevelMapPartModel : public ::Core::MVVM::AViewModel {
public:
    engine::Ref<Progression::ProgressionNode> _progressionNode;
    engine::Ref<LevelsMap::CafeData> _cafeData;
    std::string _animationTriggerKey;
    glm::vec3 _cameraLocalPosition{0.0f};
    engine::Ref<PlayerCarModel> _playerCarModel;
    engine::Ref<engine::Transform> _markerPoint;
    engine::Ref<engine::Transform> _cafeDataPoint;

    ::Core::MVVM::ObservableData<engine::Ref<LevelsMapFloorModel>> RootFloor;
    ::Core::MVVM::ObservableCommand<> AppearingStarted;
    ::Core::MVVM::ObservableCommand<> AppearingFinished;
    std::optional<int32_t> AnimationTriggerKey;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;

    Progression::ProgressionNode* Node() const { return _progressionNode.Get(); }
    LevelsMap::CafeData* CafeData() const { return _cafeData.Get(); }
    const glm::vec3& CameraLocalPosition() const { return _cameraLocalPosition; }
    PlayerCarModel* PlayerCar() const { return _playerCarModel.Get(); }
    engine::Transform* MarkerPoint() const { return _markerPoint.Get(); }
    engine::Transform* CafeDataPoint() const { return _cafeDataPoint.Get(); }
    bool IsUnlocked() const;

    void Initialize(LevelsMapFloorModel& floor);
};

}  // namespace Modules::LevelsMap
