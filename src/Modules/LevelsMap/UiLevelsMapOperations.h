#pragma once
// The map's marker and required-level labels, placed at the map camera's screen points of world
// transforms: the marker on a plot (a frame later, once the map camera stands), the marker's drop
// onto the last unlocked plot, and the labels of the locked plots of its floor arriving one after
// another (k x the delay for the k-th).
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/LevelsMap/UiRequiredLevelDisplay.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Rendering/Camera.h"
#include "engine/Task.h"
#include "engine/UI/RectTransform.h"

namespace Modules::LevelsMap {

class LevelsMapModel;
class LevelMapPartModel;

class UiLevelsMapOperations : public ::Core::MVVM::ZelBehaviour {
public:
    float _updateMarkerDuration = 0.75f;
    float _showRequiredLevelsDelayBetween = 0.2f;
    glm::vec3 _markerOffsetOnSpawn{0.0f};
    glm::vec3 _levelDisplayOffsetOnSpawn{0.0f};
    bool _canSpawnRequiredLevelLabels = false;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<LevelsMapModel> _levelsMapModel;
    engine::Ref<engine::RectTransform> _markerTransform;
    engine::Ref<engine::RectTransform> _canvas;
    engine::Ref<engine::GameObject> _uiRequiredLevelDisplayPrefab;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    // The labels come with a browsed map once it is fully shown, the marker drops onto a plot
    // once it has appeared, and both go when the map hides.
    void OnCompletelyVisible(const bool& visible);
    void OnPlotAppeared() { SetMarkerWithAnimation(); }

    void SetMarker(LevelMapPartModel& part);
    void SetMarkerWithAnimation();
    void ShowMarker();
    void HideMarker();
    // The map camera's screen point of `target`, in the canvas's units.
    glm::vec3 GetPosition(const engine::Transform& target) const;
    void ShowRequiredLevels();
    void ClearSequences();
    void ClearRequiredLevelDisplays();

    const std::vector<engine::Ref<UiRequiredLevelDisplay>>& RequiredLevelDisplays() const { return _requiredLevelDisplays; }

private:
    engine::Task<> SetMarkerAsync(engine::Ref<LevelMapPartModel> part);
    void PlaceMarker(const glm::vec3& screen);

    std::vector<engine::Ref<UiRequiredLevelDisplay>> _requiredLevelDisplays;
    std::vector<std::shared_ptr<::Core::EZTween::EZQueue>> _sequences;
    std::shared_ptr<::Core::EZTween::EZQueue> _markerAnimationSequence;
    engine::Ref<LevelsMapModel> _listenedMap;
    std::vector<engine::Ref<LevelMapPartModel>> _listenedParts;
};

}  // namespace Modules::LevelsMap
