#pragma once
// A visitor on a stroll: visits 16 points of its path's spline in order (never the spline's end)
// and walks straight home.
#include <memory>

#include <glm/glm.hpp>

#include "Modules/Navigation/SplinePoints.h"
#include "Modules/Navigation/UnitSplineContainer.h"
#include "engine/Object.h"
#include "engine/StateBase.h"

namespace Modules::VisualNpc {

class ModelVisualNpc;

class FollowSplineState : public engine::StateBase {
public:
    static constexpr int PointCount = 16;

    explicit FollowSplineState(ModelVisualNpc& visitor);
    // Takes a fresh state's values but keeps this one's point buffer for the next stroll.
    FollowSplineState& operator=(FollowSplineState&& fresh) noexcept;
    engine::Ref<ModelVisualNpc> Initializer;
    const Navigation::SplinePoints* Points() const { return _hasRoute ? _splinePoints.get() : nullptr; }
    bool IsRouteCompleted() const { return _isRouteCompleted; }
    // Makes the point buffer ahead (a copy made ahead of its first visit), unbound until a stroll.
    void PrepareRoute();

    void OnEnter() override;
    void OnRun() override;
    void OnExit() override;

private:
    void GoBack();

    engine::Ref<Navigation::UnitSplineContainer> _unitSpline;
    std::unique_ptr<Navigation::SplinePoints> _splinePoints;
    glm::vec3 _startPosition{0.0f};
    bool _isRouteCompleted = false;
    bool _hasRoute = false;  // the points are this stroll's
};

}  // namespace Modules::VisualNpc
