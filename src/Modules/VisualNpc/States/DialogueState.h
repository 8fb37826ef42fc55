#pragma once
// One speaker of a dialogue: walks to its cell, waits for its companion, talks for the shared
// time plus its own delay, walks home. A talker whose companion turned home or is gone before the
// talk goes home too.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/StateBase.h"

namespace Modules::Navigation {
class UnitCell;
}

namespace Modules::VisualNpc {

class ModelVisualNpc;

class DialogueState : public engine::StateBase {
public:
    static constexpr float LerpNpcViewPositionAndRotationSpeed = 10.0f;
    enum class Part : uint8_t { FollowingPoint = 0, AwaitingCompanion = 1, Dialogue = 2, GoingBack = 3 };

    DialogueState(ModelVisualNpc& visitor, float dialogueDuration, float goBackDelay);
    void Init(DialogueState* companion, Navigation::UnitCell* cell) {
        _companionState = companion;
        SetCell(cell);
    }
    void SetCompanion(DialogueState* companion) { _companionState = companion; }
    void SetCell(Navigation::UnitCell* cell);

    engine::Ref<ModelVisualNpc> Initializer;
    Part CurrentPart() const { return _currentPart; }
    ModelVisualNpc* Visitor() const { return Initializer.Get(); }
    float DialogueDuration() const { return _dialogueDuration; }
    float GoBackDelay() const { return _goBackDelay; }

    void OnEnter() override;
    void OnRun() override;
    void OnExit() override;

private:
    void GoBack();
    void TurnToCell(float dt);

    float _dialogueDuration;
    float _goBackDelay;
    DialogueState* _companionState = nullptr;  // owned by the companion's machine
    engine::Ref<ModelVisualNpc> _companion;
    uint32_t _companionLife = 0;  // the companion's life when the talk began
    engine::Ref<Navigation::UnitCell> _unitCell;
    Part _currentPart = Part::FollowingPoint;
    glm::vec3 _startPosition{0.0f};
    float _elapsedTime = 0.0f;
};

}  // namespace Modules::VisualNpc
