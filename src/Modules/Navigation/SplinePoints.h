#pragma once
// Evenly spaced points of a spline (parameters i / partsCount, the end itself not sampled) with
// a walking cursor clamped to the points. Needs at least one part.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/Splines/SplineContainer.h"

namespace Modules::Navigation {

class SplinePoints {
public:
    // Throws std::invalid_argument for partsCount < 1.
    SplinePoints(engine::SplineContainer& splineContainer, int32_t partsCount);
    // With room for the points but no spline until Rebind.
    explicit SplinePoints(int32_t partsCount);

    engine::Ref<engine::SplineContainer> SplineContainer;

    int32_t CurrentStep() const { return _currentStep; }
    void SetCurrentStep(int32_t step) { _currentStep = step; }
    int Count() const { return static_cast<int>(_positions.size()); }

    // Appends partsCount points (a second call appends a second set). Init does the same.
    void CreatePositions();
    void Init() { CreatePositions(); }
    // Forgets the points (keeping their room) and the cursor, for another spline.
    void Rebind(engine::SplineContainer& splineContainer) {
        SplineContainer = &splineContainer;
        _positions.clear();
        _currentStep = 0;
    }
    // Throws std::out_of_range for an index outside the points.
    glm::vec3 GetPoint(int index) const { return _positions.at(static_cast<size_t>(index)); }
    glm::vec3 GetCurrentPoint() const { return GetPoint(_currentStep); }
    void SetPoint(int step);
    glm::vec3 SetNextPoint();
    glm::vec3 SetPreviousPoint();
    bool IsLastPoint() const { return Count() == _currentStep + 1; }

private:
    int32_t _partsCount;
    std::vector<glm::vec3> _positions;
    int32_t _currentStep = 0;
};

}  // namespace Modules::Navigation
