/*
 * Owns one scene's Detour mesh, query and crowd, and keeps the agents in step with the crowd. Add
 * and Remove maintain two linked views: members maps a crowd index to its agent, active lists the
 * indices in use. Step drives the agents' callbacks around each crowd update. DetachAll must run
 * before destruction, as the destructor tells no agent.
 */
#include "SceneNavMesh.h"

#include <cmath>

#include "engine/Navigation/NavMeshAgent.h"

namespace engine::navigation {

SceneNavMesh::~SceneNavMesh() {
    // Crowd and query both refer to the mesh, so it goes last.
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

bool SceneNavMesh::Init(dtNavMesh* navMesh, int crowdCapacity, float maxAgentRadius) {
    // Ownership passes before anything can fail, so the destructor cleans up after a false return.
    mesh = navMesh;
    query = dtAllocNavMeshQuery();
    if (!query || dtStatusFailed(query->init(mesh, 2048))) return false;
    crowd = dtAllocCrowd();
    if (!crowd || !crowd->init(crowdCapacity, maxAgentRadius, mesh)) return false;
    // Avoidance sampling of middling quality: agents still pass each other in a corridor, and a
    // crowd of seventy costs a fraction of a millisecond a frame.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    capacity = crowdCapacity;
    members.assign(static_cast<size_t>(crowdCapacity), nullptr);
    active.reserve(static_cast<size_t>(crowdCapacity));
    straight.resize(static_cast<size_t>(kMaxPathPolys) * 3);
    polys.resize(static_cast<size_t>(kMaxPathPolys));
    return true;
}

bool SceneNavMesh::Nearest(const float* point, const float* extents, dtPolyRef& ref, float* nearest) const {
    ref = 0;
    // A search that finds nothing can still report success with ref 0, so ref decides; nearest
    // counts only on true.
    if (dtStatusFailed(query->findNearestPoly(point, extents, &filter, &ref, nearest))) ref = 0;
    return ref != 0;
}

int SceneNavMesh::Add(NavMeshAgent& agent, const float* position, const dtCrowdAgentParams& params) {
    const int index = crowd->addAgent(position, &params);
    // A full crowd gives -1, and nothing is recorded.
    if (index < 0) return -1;
    members[static_cast<size_t>(index)] = &agent;
    active.push_back(index);
    return index;
}

void SceneNavMesh::Remove(int index) {
    crowd->removeAgent(index);
    members[static_cast<size_t>(index)] = nullptr;
    for (size_t i = 0; i < active.size(); ++i) {
        if (active[i] != index) continue;
        // Order does not matter, so the last entry fills the gap: removing 4 from {4, 7, 9} leaves
        // {9, 7}.
        active[i] = active.back();
        active.pop_back();
        break;
    }
}

void SceneNavMesh::DetachAll() {
    while (!active.empty()) {
        NavMeshAgent* agent = members[static_cast<size_t>(active.back())];
        // Leave must end in Remove for this index, or the loop would not finish.
        agent->Leave();
    }
}

void SceneNavMesh::Step(double deltaTime) {
    if (active.empty()) return;
    // At most 1/30 s of scaled time per crowd update.
    const int steps = std::max(1, static_cast<int>(std::ceil(deltaTime * 30.0 - 1e-6)));
    const float dt = static_cast<float>(deltaTime / steps);
    for (int index : active) members[static_cast<size_t>(index)]->BeginFrame();
    for (int s = 0; s < steps; ++s) {
        for (int index : active) members[static_cast<size_t>(index)]->BeforeSubstep();
        crowd->update(dt, nullptr);
        for (int index : active) members[static_cast<size_t>(index)]->AfterSubstep(dt);
    }
    for (int index : active) members[static_cast<size_t>(index)]->EndFrame();
}

}  // namespace engine::navigation
