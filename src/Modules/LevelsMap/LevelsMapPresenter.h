#pragma once
// Opens and closes the map behind full-screen fades: the game camera and the map camera swap
// while the screen is covered, the newly unlocked plot plays its appear state and then hands its
// restaurant to the new-restaurant popup.
//
// The game camera is read from the viewpoint handler at every open and close. Each sequence
// carries the Visible value it began for and stops as soon as that is stale (or the presenter is
// gone): a Hide during the opening fade leaves the game camera on, the map off, CompletelyVisible
// false and no popup.
#include <cstdint>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/LevelsMap/LevelsMapModel.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Modules::LevelsMap {

class LevelsMapPresenter : public ::Core::MVVM::ZelBehaviour {
public:
    static int32_t IdleState();

    float _inFadeDuration = 0.5f;
    engine::Ref<LevelsMapModel> _levelsMapModel;
    engine::Ref<engine::GameObject> _levelsMapCamera;
    engine::Ref<engine::GameObject> _levelsMapObject;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void OnLevelPartUnlocked();
    void OnVisible(const bool& visible);
    bool HasNewUnlockedLevelPart() const { return _hasNewUnlockedLevelPart; }

private:
    bool Current(uint64_t epoch) const { return epoch == _epoch; }
    void SetCameras(bool map);
    void SetMapButtonActive(bool active);
    engine::Task<> OpeningSequence(uint64_t epoch);
    engine::Task<> ClosingSequence(uint64_t epoch);
    engine::Task<> AppearStep(uint64_t epoch);

    engine::Ref<engine::Camera> _mainCamera;
    bool _hasNewUnlockedLevelPart = false;
    bool _subscribed = false;
    uint64_t _epoch = 0;
};

}  // namespace Modules::LevelsMap
