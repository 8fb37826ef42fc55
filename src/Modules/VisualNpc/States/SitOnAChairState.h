#pragma once
// A visitor at a chair: walks there, waits its delay, sits with its agent stopped while its body
// glides onto the sitting point, stands up and walks home as the body glides back.
#include <cstdint>

#include <glm/glm.hpp>

#include "Core/Utils/FloatRange.h"
#include "engine/Object.h"
#include "engine/StateBase.h"

namespace Modules::VisualNpc {

class ModelVisualNpc;
class VisualNpcChairPoint;

class SitOnAChairState : public engine::StateBase {
public:
    static constexpr float LerpNpcViewPositionAndRotationSpeed = 10.0f;
    enum class SittingState : uint8_t { FollowingSittingPoint = 0, SittingDelay = 1, Sitting = 2, GoingBack = 3 };

    SitOnAChairState(ModelVisualNpc& visitor, ::Core::Utils::FloatRange delay, ::Core::Utils::FloatRange duration);
    engine::Ref<ModelVisualNpc> Initializer;
    SittingState Current() const { return _sittingState; }
    float SittingDelay() const { return _sittingDelay; }
    float SittingDuration() const { return _sittingDuration; }

    void OnEnter() override;
    void OnRun() override;
    void OnExit() override;

private:
    void GoBack();

    ::Core::Utils::FloatRange _sittingRandomDelay;
    ::Core::Utils::FloatRange _sittingRandomDuration;
    SittingState _sittingState = SittingState::FollowingSittingPoint;
    engine::Ref<VisualNpcChairPoint> _chair;
    glm::vec3 _startPosition{0.0f};
    float _sittingDelay = 0.0f;
    float _sittingDuration = 0.0f;
    float _elapsedTime = 0.0f;
};

}  // namespace Modules::VisualNpc
