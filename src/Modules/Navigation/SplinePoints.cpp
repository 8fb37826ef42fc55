/*
 * Samples a spline into a list once, then moves a cursor over the stored points without evaluating
 * the spline again. CreatePositions or Init must run before a point is read, since reading from an
 * empty list throws.
 */
#include "Modules/Navigation/SplinePoints.h"

#include <algorithm>
#include <stdexcept>

namespace Modules::Navigation {

SplinePoints::SplinePoints(engine::SplineContainer& splineContainer, int32_t partsCount)
    : SplineContainer(&splineContainer), _partsCount(partsCount) {
    if (partsCount < 1) throw std::invalid_argument("SplinePoints needs at least 1 part");
    _positions.reserve(static_cast<size_t>(partsCount));
}

SplinePoints::SplinePoints(int32_t partsCount) : _partsCount(partsCount) {
    if (partsCount < 1) throw std::invalid_argument("SplinePoints needs at least 1 part");
    _positions.reserve(static_cast<size_t>(partsCount));
}

// Needs a bound spline. Four parts sample the parameters 0, 0.25, 0.5 and 0.75.
void SplinePoints::CreatePositions() {
    const engine::SplineContainer& spline = *SplineContainer;
    for (int32_t i = 0; i < _partsCount; ++i)
        _positions.push_back(spline.EvaluatePosition(static_cast<float>(i) / static_cast<float>(_partsCount)));
}

// With 5 points, step 7 becomes 4. The inner max keeps the upper bound at 0 for an empty list.
void SplinePoints::SetPoint(int step) { _currentStep = std::clamp(step, 0, std::max(0, Count() - 1)); }

glm::vec3 SplinePoints::SetNextPoint() {
    SetPoint(_currentStep + 1);
    return GetCurrentPoint();
}

glm::vec3 SplinePoints::SetPreviousPoint() {
    SetPoint(_currentStep - 1);
    return GetCurrentPoint();
}

}  // namespace Modules::Navigation
