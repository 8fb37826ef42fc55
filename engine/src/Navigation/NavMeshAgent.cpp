/*
 * Ties a component to an agent in the Detour crowd of its scene. Place adds it to the crowd, Leave
 * removes it, and _mesh with _crowdIndex is set just between the two. A goal is snapped to the
 * mesh by ApplyDestination and handed to the crowd by RequestMove. For a placed agent, BeginFrame
 * takes in outside moves of the object, BeforeSubstep and AfterSubstep surround a crowd step to
 * set its limits and detect arrival, and EndFrame copies the position back to the transform.
 */
#include "engine/Navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "SceneNavMesh.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace engine {

using navigation::kDestinationExtents;
using navigation::kPlacementExtents;

namespace {

// Within this of its goal an agent with a smaller stopping distance has arrived.
constexpr float kArrivalTolerance = 0.05f;
// Braking never slows an agent below this before it arrives.
constexpr float kMinApproachSpeed = 0.2f;

void ToFloats(const glm::vec3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
glm::vec3 ToVec(const float* f) { return {f[0], f[1], f[2]}; }

// Used in log messages; snprintf cuts the text to the buffer instead of overrunning it.
std::string Point(const glm::vec3& p) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return buffer;
}

dtCrowdAgentParams Params(const NavMeshAgent& agent) {
    // The braces zero the whole struct, including userData, which Place fills in later.
    dtCrowdAgentParams p{};
    p.radius = agent.radius;
    p.height = agent.height;
    p.maxAcceleration = agent.acceleration;
    p.maxSpeed = agent.speed;
    // The ranges grow with the agent: a radius of 0.5 looks 4 units around for neighbours and 15
    // along the path. BeforeSubstep repeats both factors, so change them together.
    p.collisionQueryRange = agent.radius * 8.0f;
    p.pathOptimizationRange = agent.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

// The length of the straight path through the corridor `path` from `from` to `to`.
float StraightLength(navigation::SceneNavMesh& mesh, const float* from, const float* to, const dtPolyRef* path,
                     int pathCount) {
    int count = 0;
    // Overwrites the mesh's shared corner buffer, so a caller must not hold results there across
    // this call.
    float* straight = mesh.straight.data();
    if (dtStatusFailed(mesh.query->findStraightPath(from, to, path, pathCount, straight, nullptr, nullptr, &count,
                                                    navigation::kMaxPathPolys)) ||
        count == 0)
        return dtVdist(from, to);
    // Without a usable straight path the direct distance stands in, which is the shortest the way
    // could be.
    float length = 0;
    for (int i = 1; i < count; ++i) length += dtVdist(&straight[(i - 1) * 3], &straight[i * 3]);
    return length;
}

// The mesh of the agent's scene, if it has one.
navigation::SceneNavMesh* MeshHere(const NavMeshAgent& agent) {
    Navigation* navigation = agent.gameObject().engine().FindFacility<Navigation>();
    return navigation ? navigation->MeshOf(agent.gameObject().scene()) : nullptr;
}

}  // namespace

void NavMeshAgent::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("speed", speed);
    v.Field("acceleration", acceleration);
    v.Field("angularSpeed", angularSpeed);
    v.Field("stoppingDistance", stoppingDistance);
    v.Field("radius", radius);
    v.Field("height", height);
    v.Field("updateRotation", updateRotation);
}

void NavMeshAgent::LogOnce(bool& flag, const std::string& message) {
    // The caller owns the flag, one per kind of problem, so a failure that repeats every frame is
    // logged once and does not hide a different one.
    if (flag) return;
    flag = true;
    Log::Warning("NavMeshAgent '" + gameObject().name() + "': " + message, this);
}

// ---- membership ------------------------------------------------------------------------

void NavMeshAgent::OnEnable() {
    // If a goal was set while the agent was disabled, Place picks it up here.
    Place(transform().position(), true);
}

void NavMeshAgent::OnDisable() {
    Leave();
    // The goal is dropped on disabling, so enabling again starts without one unless SetDestination
    // is called in between.
    _hasDestination = false;
    _arrived = false;
}

bool NavMeshAgent::Place(const glm::vec3& position, bool logFailure) {
    // Leaves the old crowd slot first, so a failure below leaves the agent on no mesh, not on its
    // former one.
    Leave();
    navigation::SceneNavMesh* mesh = MeshHere(*this);
    // Already true, so LogOnce returns at once and a caller that wants no message gets none.
    bool dummy = true;
    bool& logged = logFailure ? _loggedPlacement : dummy;
    if (!mesh) {
        const Scene* scene = gameObject().scene();
        LogOnce(logged, "no navigation mesh in scene '" + (scene ? scene->name() : std::string()) +
                            "'; the agent is not on a mesh");
        return false;
    }
    float p[3], nearest[3];
    ToFloats(position, p);
    dtPolyRef ref = 0;
    if (!mesh->Nearest(p, kPlacementExtents, ref, nearest)) {
        LogOnce(logged, Point(position) + " is not close enough to the navigation mesh to place the agent");
        return false;
    }
    dtCrowdAgentParams params = Params(*this);
    // Leads from the crowd's agent back to this component.
    params.userData = this;
    const int index = mesh->Add(*this, nearest, params);
    // A negative index means the crowd has no free slot.
    if (index < 0) {
        LogOnce(logged, "the navigation crowd of scene '" + mesh->sceneName + "' is full (" +
                            std::to_string(mesh->capacity) +
                            " agents); the agent is not on the mesh. Raise crowdCapacity in the navigation settings");
        return false;
    }
    // Set together and just after success: other methods test _mesh alone and then use
    // _crowdIndex.
    _mesh = mesh;
    _crowdIndex = index;
    transform().SetPosition(ToVec(nearest));
    // Read back rather than copied from nearest, so a rounding difference in the transform is not
    // taken for an outside move by BeginFrame.
    _written = transform().position();
    // A goal set before placement, or kept across a warp, is snapped again because the polygon and
    // crowd slot may be new.
    if (_hasDestination && !_arrived) ApplyDestination(_destination);
    return true;
}

void NavMeshAgent::Leave() {
    // Makes a repeated call harmless. The goal itself is kept, so Place can resume it; OnDisable
    // is what clears it.
    if (!_mesh) return;
    _mesh->Remove(_crowdIndex);
    _mesh = nullptr;
    _crowdIndex = -1;
    _pathReady = false;
    _velocityOverridden = false;
}

bool NavMeshAgent::isOnNavMesh() const {
    // The crowd can hold an agent whose polygon is no longer valid, so having a slot is not
    // enough.
    return _mesh && _mesh->crowd->getAgent(_crowdIndex)->state != DT_CROWDAGENT_STATE_INVALID;
}

// ---- goals -----------------------------------------------------------------------------

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!_mesh) {
        // Kept for the next placement: enabling, or a warp onto the mesh.
        _destination = target;
        _hasDestination = true;
        _arrived = false;
        // For a disabled agent waiting is normal and counts as success. An enabled one without a
        // mesh returns false, though the target is still kept.
        return !isActiveAndEnabled();
    }
    return ApplyDestination(target);
}

bool NavMeshAgent::ApplyDestination(const glm::vec3& target) {
    float p[3], snapped[3];
    ToFloats(target, p);
    dtPolyRef ref = 0;
    // Tested before a field changes, so an unreachable target leaves the present goal in force.
    if (!_mesh->Nearest(p, kDestinationExtents, ref, snapped)) {
        LogOnce(_loggedDestination, "destination " + Point(target) + " is not within reach of the navigation mesh");
        return false;
    }
    const glm::vec3 goal = ToVec(snapped);
    // The goal it already has (callers often set it every frame): no new plan, no restart.
    const glm::vec3 change = goal - _destination;
    // Goals less than 0.001 apart on the same polygon count as one. The last condition still lets
    // an equal goal through when the crowd has none, as after a new placement; otherwise the agent
    // would stand still.
    if (_hasDestination && ref == static_cast<dtPolyRef>(_destinationRef) && glm::dot(change, change) < 1e-6f &&
        (_arrived || _pathReady || _mesh->crowd->getAgent(_crowdIndex)->targetState != DT_CROWDAGENT_TARGET_NONE))
        return true;
    _destination = goal;
    _destinationRef = ref;
    _hasDestination = true;
    _arrived = false;
    // Until the crowd has planned the new path, remainingDistance reports infinity rather than a
    // length from the old one.
    _pathReady = false;
    RequestMove();
    return true;
}

void NavMeshAgent::RequestMove() {
    if (!_mesh || !_hasDestination || _arrived) return;
    // A stopped agent is asked for zero velocity, which BeforeSubstep recognises as standing. The
    // goal stays in _destination, so resuming requests it again.
    if (_isStopped) {
        const float zero[3] = {0, 0, 0};
        _mesh->crowd->requestMoveVelocity(_crowdIndex, zero);
        return;
    }
    float p[3];
    ToFloats(_destination, p);
    _mesh->crowd->requestMoveTarget(_crowdIndex, static_cast<dtPolyRef>(_destinationRef), p);
}

void NavMeshAgent::SetIsStopped(bool value) {
    if (_isStopped == value) return;
    _isStopped = value;
    // Runs after the flag is set, since RequestMove picks between stopping and walking by it.
    RequestMove();
}

float NavMeshAgent::remainingDistance() const {
    if (!_hasDestination) return 0;
    // Infinity until a path is ready, so a caller that waits for a small distance does not take a
    // fresh goal for a reached one.
    if (!_mesh || !_pathReady) return Mathf::Infinity;
    return ComputeRemaining();
}

float NavMeshAgent::ComputeRemaining() const {
    const dtCrowdAgent* ag = _mesh->crowd->getAgent(_crowdIndex);
    const dtPathCorridor& corridor = ag->corridor;
    const float* from = corridor.getPos();
    const float* to = corridor.getTarget();
    const dtPolyRef* path = corridor.getPath();
    int pathCount = corridor.getPathCount();
    // While the crowd is following the goal its corridor already leads there and no search is
    // needed. The other branch runs a path search on each call and overwrites the mesh's shared
    // polys buffer.
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) {
        // Standing (arrived or stopped): the crowd keeps no corridor then, so plan one afresh.
        float goal[3];
        ToFloats(_destination, goal);
        to = goal;
        pathCount = 0;
        if (dtStatusFailed(_mesh->query->findPath(corridor.getFirstPoly(), static_cast<dtPolyRef>(_destinationRef), from,
                                                  goal, &_mesh->filter, _mesh->polys.data(), &pathCount,
                                                  navigation::kMaxPathPolys)) ||
            pathCount == 0)
            return Mathf::Infinity;
        path = _mesh->polys.data();
        // The path stops short of the goal's polygon, so the distance is measured to the nearest
        // point on the last polygon it reaches.
        if (path[pathCount - 1] != static_cast<dtPolyRef>(_destinationRef)) {
            _mesh->query->closestPointOnPoly(path[pathCount - 1], goal, _mesh->straight.data(), nullptr);
            dtVcopy(goal, _mesh->straight.data());
        }
        return StraightLength(*_mesh, from, goal, path, pathCount);
    }
    return StraightLength(*_mesh, from, to, path, pathCount);
}

// The length through the crowd's corners (the next few of the path); endVisible when the last
// of them is the path's end, so the length is the whole remaining distance.
float NavMeshAgent::CornerDistance(bool& endVisible) const {
    const dtCrowdAgent* ag = _mesh->crowd->getAgent(_crowdIndex);
    if (ag->ncorners == 0) {
        endVisible = true;
        // No corners are left to turn at, so the direct distance is the whole rest of the way.
        return dtVdist(ag->npos, ag->corridor.getTarget());
    }
    // Without this flag the sum is just the first part of the way: corners 3 and then 4 units on
    // give 7, with more to come.
    endVisible = (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    float length = dtVdist(ag->npos, &ag->cornerVerts[0]);
    for (int i = 1; i < ag->ncorners; ++i) length += dtVdist(&ag->cornerVerts[(i - 1) * 3], &ag->cornerVerts[i * 3]);
    return length;
}

void NavMeshAgent::Arrive(float remaining) {
    dtCrowdAgent* ag = _mesh->crowd->getEditableAgent(_crowdIndex);
    // With a stopping distance of 0 and 0.03 left, the agent moves the last bit onto the goal;
    // with a stopping distance of 2 and 1.5 left, it stays where it is.
    if (remaining > stoppingDistance) {
        // Within the tolerance of a goal it should reach exactly: step onto it.
        float target[3];
        dtVcopy(target, ag->corridor.getTarget());
        ag->corridor.movePosition(target, _mesh->query, &_mesh->filter);
        dtVcopy(ag->npos, ag->corridor.getPos());
    }
    // Without a target in the crowd, the arrival test in AfterSubstep no longer runs for this
    // goal.
    _mesh->crowd->resetMoveTarget(_crowdIndex);
    // Leftover velocity would let the agent drift on after arrival.
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
    ag->desiredSpeed = 0;
    // _hasDestination stays true, so setting the same goal again is recognised and does not
    // restart the walk.
    _arrived = true;
}

// ---- movement --------------------------------------------------------------------------

glm::vec3 NavMeshAgent::velocity() const {
    // An override is reported at once, before a crowd step has applied it.
    if (_velocityOverridden) return _velocityOverride;
    if (!_mesh) return glm::vec3(0.0f);
    return ToVec(_mesh->crowd->getAgent(_crowdIndex)->vel);
}

void NavMeshAgent::SetVelocity(const glm::vec3& value) {
    if (!_mesh) return;
    _velocityOverride = value;
    // Lasts until EndFrame clears it, so a caller that steers by velocity must set it again for
    // each frame.
    _velocityOverridden = true;
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    navigation::SceneNavMesh* mesh = MeshHere(*this);
    float p[3], nearest[3];
    ToFloats(position, p);
    dtPolyRef ref = 0;
    // Checked before anything changes, so a failed warp leaves the agent where it was.
    if (!mesh || !mesh->Nearest(p, kPlacementExtents, ref, nearest)) return false;
    if (!isActiveAndEnabled()) {
        // A disabled agent has no crowd slot; OnEnable places it from this position later.
        transform().SetPosition(ToVec(nearest));
        return true;
    }
    // Lets Place apply the goal again, so an agent warped away after arriving walks back to it.
    _arrived = false;
    return Place(ToVec(nearest), true);
}

void NavMeshAgent::Move(const glm::vec3& offset) {
    if (!_mesh) {
        LogOnce(_loggedPlacement, "Move needs an agent placed on the navigation mesh");
        return;
    }
    dtCrowdAgent* ag = _mesh->crowd->getEditableAgent(_crowdIndex);
    float target[3];
    ToFloats(ToVec(ag->npos) + offset, target);
    // Slides along the mesh surface towards the target and stops at its edges, so the agent may
    // move less than the offset.
    ag->corridor.movePosition(target, _mesh->query, &_mesh->filter);
    dtVcopy(ag->npos, ag->corridor.getPos());
    // Without a goal the corridor would otherwise keep growing with every move.
    if (!_hasDestination || _arrived) ag->corridor.reset(ag->corridor.getFirstPoly(), ag->npos);
    transform().SetPosition(ToVec(ag->npos));
    // Marks the new position as the agent's own, or BeginFrame would treat it as an outside move
    // and restart the path.
    _written = transform().position();
}

// ---- crowd step ------------------------------------------------------------------------

void NavMeshAgent::BeginFrame() {
    const glm::vec3 position = transform().position();
    const glm::vec3 moved = position - _written;
    // Differences below 0.0001 units are taken as rounding, not as a move.
    if (glm::dot(moved, moved) < 1e-8f) return;
    // The object was moved by other means: the agent follows it onto the mesh, keeping its goal.
    float p[3], nearest[3];
    ToFloats(position, p);
    dtPolyRef ref = 0;
    // Too far from the mesh to follow: the agent keeps its place, and EndFrame puts the object
    // back there.
    if (!_mesh->Nearest(p, kPlacementExtents, ref, nearest)) return;
    dtCrowdAgent* ag = _mesh->crowd->getEditableAgent(_crowdIndex);
    ag->corridor.reset(ref, nearest);
    // The nearby walls were gathered around the old position and do not fit the new one.
    ag->boundary.reset();
    dtVcopy(ag->npos, nearest);
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
    _written = position;
    _pathReady = false;
    // The reset threw the path away, so the goal is requested again from here; an agent that has
    // arrived keeps standing.
    RequestMove();
}

void NavMeshAgent::BeforeSubstep() {
    dtCrowdAgent* ag = _mesh->crowd->getEditableAgent(_crowdIndex);
    // Copied at each substep, so a change to these fields takes effect without placing the agent
    // again.
    ag->params.radius = radius;
    ag->params.height = height;
    ag->params.maxAcceleration = acceleration;
    ag->params.collisionQueryRange = radius * 8.0f;
    ag->params.pathOptimizationRange = radius * 30.0f;
    float maxSpeed = speed;
    if (_hasDestination && !_arrived && !_isStopped && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        // Brake ahead of the stop with the agent's own deceleration.
        bool endVisible = false;
        const float length = CornerDistance(endVisible);
        if (endVisible) {
            const float threshold = std::max(stoppingDistance, kArrivalTolerance);
            // The speed from which the agent can just stop in the remaining distance, sqrt(2 * a *
            // d). With acceleration 8, length 0.3 and threshold 0.05 that is sqrt(4) = 2.
            const float braking = std::sqrt(2.0f * acceleration * std::max(0.0f, length - threshold));
            // The lower bound keeps the agent from creeping ever more slowly towards the threshold
            // without reaching it; a smaller speed setting still wins.
            maxSpeed = std::min(speed, std::max(braking, kMinApproachSpeed));
        }
    }
    ag->params.maxSpeed = maxSpeed;
    // A standing agent (no goal and no wish to move, or asked for a zero velocity) offers the
    // avoidance only the zero velocity to sample, whose answer is that same zero: it skips it.
    const bool standing =
        (ag->targetState == DT_CROWDAGENT_TARGET_NONE && ag->desiredSpeed == 0.0f && ag->dvel[0] == 0.0f &&
         ag->dvel[1] == 0.0f && ag->dvel[2] == 0.0f) ||
        (ag->targetState == DT_CROWDAGENT_TARGET_VELOCITY && ag->targetPos[0] == 0.0f && ag->targetPos[1] == 0.0f &&
         ag->targetPos[2] == 0.0f);
    if (standing)
        ag->params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
    else
        ag->params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    // Noted before the crowd moves the agent, so AfterSubstep can replace that move with the given
    // velocity.
    if (_velocityOverridden) _beforeStep = ToVec(ag->npos);
}

void NavMeshAgent::AfterSubstep(float dt) {
    dtCrowdAgent* ag = _mesh->crowd->getEditableAgent(_crowdIndex);
    if (_velocityOverridden) {
        // This frame the agent goes where its given velocity takes it, along the surface.
        float target[3];
        // Starts from the position before the step, which discards the crowd's own movement: a
        // velocity of 2 over 0.02 seconds moves 0.04 units.
        ToFloats(_beforeStep + _velocityOverride * dt, target);
        ag->corridor.movePosition(target, _mesh->query, &_mesh->filter);
        dtVcopy(ag->npos, ag->corridor.getPos());
        // Stored in the crowd as well, so the rotation below follows the given velocity.
        ToFloats(_velocityOverride, ag->vel);
    }
    if (_hasDestination && !_arrived && !_isStopped && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        // A valid target means the crowd has finished planning, so the remaining distance can now
        // be measured.
        _pathReady = true;
        const float threshold = std::max(stoppingDistance, kArrivalTolerance);
        bool endVisible = false;
        const float corners = CornerDistance(endVisible);
        // The visible corners cover at most the whole way, so if they already exceed the threshold
        // the agent cannot have arrived, and the longer calculation is skipped.
        if (corners <= threshold) {
            // A short sum whose last corner is not the end may just mean corners close together,
            // so the full length decides.
            const float remaining = endVisible ? corners : ComputeRemaining();
            if (remaining <= threshold) Arrive(remaining);
        }
    }
    if (updateRotation) {
        // Height is dropped so the agent does not tilt on slopes. Below 0.001 units per second the
        // direction is mostly noise, and the agent keeps its facing.
        const glm::vec3 flat(ag->vel[0], 0.0f, ag->vel[2]);
        if (glm::dot(flat, flat) > 1e-6f) {
            Transform& t = transform();
            // Turns by a limited step: 120 degrees per second over 0.02 seconds allows 2.4
            // degrees.
            t.SetRotation(Mathf::RotateTowards(t.rotation(), Mathf::LookRotation(flat), angularSpeed * dt));
        }
    }
}

void NavMeshAgent::EndFrame() {
    const dtCrowdAgent* ag = _mesh->crowd->getAgent(_crowdIndex);
    transform().SetPosition(ToVec(ag->npos));
    _written = transform().position();
    // Cleared here and not after a substep, so the override holds for the frame's substeps
    // together.
    _velocityOverridden = false;
}

}  // namespace engine
