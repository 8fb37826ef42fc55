#pragma once
// A scene's baked navigation mesh with its query object and its crowd. Engine internal.
#include <memory>
#include <string>
#include <vector>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace engine {
class NavMeshAgent;
}

namespace engine::navigation {

// Half extents of the searches.
inline constexpr float kPlacementExtents[3] = {1.0f, 0.5f, 1.0f};
inline constexpr float kDestinationExtents[3] = {2.0f, 4.0f, 2.0f};
// The longest corridor the remaining distance is measured along.
inline constexpr int kMaxPathPolys = 256;

class SceneNavMesh {
public:
    SceneNavMesh() = default;
    ~SceneNavMesh();
    SceneNavMesh(const SceneNavMesh&) = delete;
    SceneNavMesh& operator=(const SceneNavMesh&) = delete;

    // Takes the Detour mesh; makes the query object and a crowd of `capacity` agents.
    bool Init(dtNavMesh* mesh, int capacity, float maxAgentRadius);

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    dtQueryFilter filter;
    int capacity = 0;
    int polygons = 0;
    int sceneHandle = 0;
    std::string sceneName;

    // Members by crowd index, and the indices in use (no order).
    std::vector<NavMeshAgent*> members;
    std::vector<int> active;
    // Scratch for the remaining distance and path queries.
    std::vector<float> straight;
    std::vector<dtPolyRef> polys;

    int Add(NavMeshAgent& agent, const float* position, const dtCrowdAgentParams& params);
    void Remove(int index);
    // Detaches every member (the mesh is going away).
    void DetachAll();
    void Step(double deltaTime);

    // The nearest polygon within the half extents; false when none.
    bool Nearest(const float* point, const float* extents, dtPolyRef& ref, float* nearest) const;
};

}  // namespace engine::navigation
