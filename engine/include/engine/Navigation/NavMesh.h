#pragma once
// Queries on the navigation mesh of the active scene, for code that needs a point or a path
// without an agent. With no mesh baked for the active scene every query fails.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Every area of the mesh (the bake makes one walkable area).
inline constexpr int kNavMeshAllAreas = -1;

struct NavMeshHit {
    glm::vec3 position{0.0f};  // the nearest point on the mesh
    float distance = 0;        // from the sampled point to `position`
    bool hit = false;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// A path as the corners of the straight line through the corridor, start and end included.
// Reuse one across calls: its corner list keeps its capacity.
class NavMeshPath {
public:
    const std::vector<glm::vec3>& corners() const { return _corners; }
    NavMeshPathStatus status() const { return _status; }
    // The length along the corners.
    float length() const;
    void ClearCorners() {
        _corners.clear();
        _status = NavMeshPathStatus::PathInvalid;
    }

private:
    friend class NavMesh;
    std::vector<glm::vec3> _corners;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
};

class NavMesh {
public:
    // The point of the mesh nearest to `sourcePosition` within `maxDistance` (a sphere).
    static bool SamplePosition(const glm::vec3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask = kNavMeshAllAreas);
    // The path between the points nearest to `source` and `target` (within the agent placement
    // reach). True when a path was found, also a partial one (status PathPartial): it then ends
    // at the reachable point nearest to the target.
    static bool CalculatePath(const glm::vec3& source, const glm::vec3& target, int areaMask, NavMeshPath& path);
};

}  // namespace engine
