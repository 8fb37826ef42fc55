/*
 * Runs one idle visit in three parts: OnEnter takes a point and starts the walk, OnRun moves from
 * part to part, and OnExit gives the point's cell back. The position held on entry is where the
 * visitor returns to.
 */
#pragma once
// A visitor at an idle point: walks there, stands for its drawn time, walks home.
#include <cstdint>

#include <glm/glm.hpp>

#include "Core/Utils/FloatRange.h"
#include "engine/Object.h"
#include "engine/StateBase.h"

namespace Modules::VisualNpc {

class ModelVisualNpc;
class VisualNpcIdlePoint;

class StayInPointNpcState : public engine::StateBase {
public:
    enum class StayingState : uint8_t { FollowingPoint = 0, Staying = 1, GoingBack = 2 };

    StayInPointNpcState(ModelVisualNpc& visitor, ::Core::Utils::FloatRange duration);
    engine::Ref<ModelVisualNpc> Initializer;
    StayingState Current() const { return _stayingState; }

    void OnEnter() override;
    void OnRun() override;
    void OnExit() override;

private:
    void GoBack();

    ::Core::Utils::FloatRange _randomStayDuration;
    // Null when none was handed out on entry; the visit then turns straight to GoBack.
    engine::Ref<VisualNpcIdlePoint> _idlePoint;
    StayingState _stayingState = StayingState::FollowingPoint;
    glm::vec3 _startPosition{0.0f};
    float _stayDuration = 0.0f;
    float _elapsedTime = 0.0f;
};

}  // namespace Modules::VisualNpc
