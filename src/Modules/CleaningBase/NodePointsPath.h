#pragma once
// Chooses a robot's next cleaning path: a random path among those whose node is unlocked, walked
// forward or (when it may be inverted, at even chance) backwards, through its available points.
// The lists are reused, so a choice allocates nothing once they have grown.
#include <vector>

#include <glm/vec3.hpp>

#include "Core/MVVM/ObservableData.h"
#include "Modules/CleaningBase/ProgressionPointsPath.h"
#include "engine/Object.h"

namespace Modules::CleaningBase {

class NodePointsPath {
public:
    static constexpr float InverseChance = 0.5f;

    explicit NodePointsPath(std::vector<engine::Ref<ProgressionPointsPath>> paths);

    Core::MVVM::ObservableData<engine::Ref<ProgressionPointsPath>> CurrentPath;
    int CurrentStep = 0;

    void CalculatePath();
    // The point at `index` (clamped); the zero vector when the path has no point.
    glm::vec3 GetPoint(int index) const;
    glm::vec3 GetCurrentPoint() const { return GetPoint(CurrentStep); }
    void SetPoint(int step);
    glm::vec3 SetNextPoint();
    glm::vec3 SetPreviousPoint();
    bool IsLastPoint() const { return static_cast<int>(_positions.size()) == CurrentStep + 1; }
    int PointCount() const { return static_cast<int>(_positions.size()); }

private:
    std::vector<engine::Ref<ProgressionPointsPath>> _paths;
    std::vector<ProgressionPointsPath*> _temp;
    std::vector<glm::vec3> _positions;
};

}  // namespace Modules::CleaningBase
