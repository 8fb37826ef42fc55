/*
 * Answers point and path queries on the active scene's navigation mesh, without an agent.
 * SamplePosition finds the nearest point on the mesh within a distance. CalculatePath snaps both
 * ends to the mesh, finds a chain of polygons and pulls it straight into corners stored in a
 * NavMeshPath. Without an engine, navigation facility or mesh, both return false.
 */
#include "engine/Navigation/NavMesh.h"

#include "SceneNavMesh.h"
#include "engine/Engine.h"
#include "engine/Navigation/Navigation.h"

namespace engine {

namespace {
navigation::SceneNavMesh* ActiveMesh() {
    Engine* engine = Engine::TryCurrent();
    Navigation* navigation = engine ? engine->FindFacility<Navigation>() : nullptr;
    return navigation ? navigation->ActiveMesh() : nullptr;
}
}  // namespace

float NavMeshPath::length() const {
    float total = 0;
    // Starts at the second corner, so an empty path or a single corner has length 0.
    for (size_t i = 1; i < _corners.size(); ++i) total += glm::distance(_corners[i - 1], _corners[i]);
    return total;
}

bool NavMesh::SamplePosition(const glm::vec3& sourcePosition, NavMeshHit& hit, float maxDistance, int) {
    // Cleared before the first return, so a failed call leaves no old hit behind.
    hit = {};
    navigation::SceneNavMesh* mesh = ActiveMesh();
    if (!mesh || !(maxDistance > 0)) return false;
    const float point[3] = {sourcePosition.x, sourcePosition.y, sourcePosition.z};
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    float nearest[3];
    dtPolyRef ref = 0;
    if (!mesh->Nearest(point, extents, ref, nearest)) return false;
    const glm::vec3 position(nearest[0], nearest[1], nearest[2]);
    const float distance = glm::distance(position, sourcePosition);
    // The search covers a box, whose corners lie further away than maxDistance: with a limit of 1,
    // a point offset by 0.9 in x and z is inside the box but about 1.27 away.
    if (distance > maxDistance) return false;
    hit.position = position;
    hit.distance = distance;
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(const glm::vec3& source, const glm::vec3& target, int, NavMeshPath& path) {
    // Cleared first, so a failure does not leave the corners of an earlier path.
    path.ClearCorners();
    navigation::SceneNavMesh* mesh = ActiveMesh();
    if (!mesh) return false;
    const float from[3] = {source.x, source.y, source.z};
    const float to[3] = {target.x, target.y, target.z};
    float start[3], end[3];
    dtPolyRef startRef = 0, endRef = 0;
    if (!mesh->Nearest(from, navigation::kPlacementExtents, startRef, start) ||
        !mesh->Nearest(to, navigation::kPlacementExtents, endRef, end))
        return false;
    dtPolyRef polys[navigation::kMaxPathPolys];
    int count = 0;
    const dtStatus status =
        mesh->query->findPath(startRef, endRef, start, end, &mesh->filter, polys, &count, navigation::kMaxPathPolys);
    // Detour reports an incomplete path as a success with a detail bit, so an unreachable goal
    // passes this test and is sorted out below.
    if (dtStatusFailed(status) || count == 0) return false;
    // A partial path ends at the reachable point nearest to the goal, on its last polygon.
    if (polys[count - 1] != endRef) {
        float reachable[3];
        if (dtStatusSucceed(mesh->query->closestPointOnPoly(polys[count - 1], end, reachable, nullptr)))
            dtVcopy(end, reachable);
    }
    // A buffer shared by the mesh's queries, with three floats per corner. The corners must be
    // copied out before another query overwrites it.
    float* straight = mesh->straight.data();
    int corners = 0;
    if (dtStatusFailed(mesh->query->findStraightPath(start, end, polys, count, straight, nullptr, nullptr, &corners,
                                                     navigation::kMaxPathPolys)) ||
        corners == 0)
        return false;
    for (int i = 0; i < corners; ++i) path._corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    // The last polygon shows whether the goal was reached; the detail bit also covers a search
    // that reported itself as incomplete.
    const bool partial = polys[count - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
    path._status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

}  // namespace engine
