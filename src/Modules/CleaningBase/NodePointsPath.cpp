/*
 * Draws an unlocked path, copies the positions of its available points in walking order and then
 * moves a clamped step through them. Positions are taken at the draw, so a point that moves or
 * unlocks later counts from the next CalculatePath.
 */
#include "Modules/CleaningBase/NodePointsPath.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Transform.h"

namespace Modules::CleaningBase {

NodePointsPath::NodePointsPath(std::vector<engine::Ref<ProgressionPointsPath>> paths) : _paths(std::move(paths)) {
    _temp.reserve(std::max<size_t>(4, _paths.size()));
    _positions.reserve(16);
}

void NodePointsPath::CalculatePath() {
    _positions.clear();
    for (const auto& ref : _paths)
        if (ProgressionPointsPath* path = ref.Get(); path && path->IsUnlocked().Value()) _temp.push_back(path);
    // The engine's generator, not Helper's clock-seeded one: one seed, one walk.
    ProgressionPointsPath* path =
        _temp.empty() ? nullptr : _temp[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_temp.size())))];
    _temp.clear();
    // Listeners run here with the positions still empty, so they see a PointCount of 0.
    CurrentPath.SetValue(engine::Ref<ProgressionPointsPath>(path));
    CurrentStep = 0;
    if (!path) return;
    const bool inverted = path->_canBeInverted && engine::Random::value() < InverseChance;
    const int count = static_cast<int>(path->_points.size());
    for (int i = 0; i < count; ++i) {
        // Backwards over 3 points, i = 0, 1, 2 reads 2, 1, 0.
        const auto& point = path->_points[static_cast<size_t>(inverted ? count - 1 - i : i)];
        if (point && point->IsAvailable()) _positions.push_back(point->transform().position());
    }
}

glm::vec3 NodePointsPath::GetPoint(int index) const {
    if (_positions.empty()) return glm::vec3(0.0f);
    return _positions[static_cast<size_t>(std::clamp(index, 0, PointCount() - 1))];
}

// The inner max keeps the upper bound at 0 for an empty path, as clamp needs bounds in order. With
// 5 points, step 9 becomes 4.
void NodePointsPath::SetPoint(int step) { CurrentStep = std::clamp(step, 0, std::max(0, PointCount() - 1)); }

glm::vec3 NodePointsPath::SetNextPoint() {
    SetPoint(CurrentStep + 1);
    return GetCurrentPoint();
}

glm::vec3 NodePointsPath::SetPreviousPoint() {
    SetPoint(CurrentStep - 1);
    return GetCurrentPoint();
}

}  // namespace Modules::CleaningBase
