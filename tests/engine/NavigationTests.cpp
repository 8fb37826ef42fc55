/*
 * Builds small scenes of static box colliders, bakes a navigation mesh from them and walks agents
 * over it frame by frame. The order matters: scene, Bake, then Agent, because an agent takes its
 * place on the mesh when its component is enabled. Agents plan, walk and turn in Step, while Move
 * and Warp act at once. Waiting loops are bounded, so an agent that never arrives fails the test
 * rather than hanging it. The last two tests go through JSON content instead, where loading has to
 * bake before agents wake.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/BoxCollider.h"
#include "engine/Content.h"
#include "engine/ContentError.h"
#include "engine/Instantiate.h"
#include "engine/MathUtil.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Navigation/NavigationSettings.h"
#include "engine/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

float Flat(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

class NavigationTest : public EngineTest {
protected:
    GameObject& Box(const std::string& name, glm::vec3 centre, glm::vec3 size) {
        GameObject& go = Create(name);
        go.transform().SetPosition(centre);
        go.AddComponent<BoxCollider>().size = size;
        go.navigationStatic = true;
        return go;
    }
    // A 20 x 20 m floor split along z = 0 by two walls with a 2 m doorway around x = 0, and a
    // 0.2 m high platform in the south-east.
    void DoorwayScene() {
        // The floor's top lies at y = 0 (-0.5 + 0.5), so test positions can use 0 as ground
        // height. The walls run from x = -10 to -1 and from 1 to 10, and the platform covers x 4
        // to 8, z -8 to -4.
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        Box("WallWest", {-5.5f, 1, 0}, {9, 2, 0.2f});
        Box("WallEast", {5.5f, 1, 0}, {9, 2, 0.2f});
        Box("Platform", {6, 0.1f, -6}, {4, 0.2f, 4});
    }
    // A corridor 2.4 m wide along z.
    void CorridorScene() {
        Box("Floor", {0, -0.5f, 0}, {6, 1, 20});
        Box("WallWest", {-1.3f, 1, 0}, {0.2f, 2, 20});
        Box("WallEast", {1.3f, 1, 0}, {0.2f, 2, 20});
    }
    // The bake reads the scene as it stands, so a test that adds a wall calls it again.
    NavMeshBakeReport Bake() {
        return engine().Facility<Navigation>().Bake(engine().scenes().GetActiveScene(), settings);
    }

    // Places the object before adding the component: the agent looks for the mesh as soon as it is
    // enabled, and at the default position it would join in the wrong place or not at all.
    NavMeshAgent& Agent(glm::vec3 position, const std::string& name = "Agent") {
        GameObject& go = Create(name);
        go.transform().SetPosition(position);
        return go.AddComponent<NavMeshAgent>();
    }
    // The remaining distance is infinite until a path is planned, so a fresh goal does not count
    // as arrived. Arrival says nothing of speed: the agent may still be braking.
    static bool Arrived(const NavMeshAgent& a) {
        return a.hasDestination() && a.remainingDistance() <= a.stoppingDistance + 1e-3f;
    }
    // Steps until the agent has arrived; false when it has not within the time.
    bool WalkUntilArrived(NavMeshAgent& a, double maxSeconds) {
        // The limit is in game time, so a higher timeScale needs fewer frames for the same limit.
        // One frame runs before the first check, which lets a goal just set be planned.
        const double end = engine().time().time + maxSeconds;
        while (engine().time().time < end) {
            Step();
            if (Arrived(a)) return true;
        }
        return false;
    }

    // Read by Bake when it is called, so a test changes it before baking.
    NavigationSettings settings;
};

TEST_F(NavigationTest, BakeMakesAWalkableMeshWithTheWallsAsObstacles) {
    DoorwayScene();
    const NavMeshBakeReport report = Bake();
    EXPECT_TRUE(report.baked);
    EXPECT_GT(report.polygons, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "baked in"));

    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({-5, 0.5f, -5}, hit, 1.0f));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.02f);
    EXPECT_NEAR(Flat(hit.position, {-5, 0, -5}), 0.0f, 1e-3f);
    // Inside a wall: the nearest point lies off the wall by at least the agent radius.
    ASSERT_TRUE(NavMesh::SamplePosition({-5, 0, 0}, hit, 1.0f));
    // The wall is 0.2 thick and centred on z = 0, so its face is at 0.1 and the mesh begins one
    // agent radius further out; 0.01 allows for rounding.
    EXPECT_GE(std::fabs(hit.position.z), 0.1f + settings.agentRadius - 0.01f);
    // The floor ends at z = 10, 20 m short of this point. A miss also has to clear the flag left
    // by the hit before.
    EXPECT_FALSE(NavMesh::SamplePosition({-5, 0, 30}, hit, 2.0f));
    EXPECT_FALSE(hit.hit);

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, kNavMeshAllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners().size(), 3u);
    EXPECT_NEAR(Flat(path.corners().front(), {-5, 0, -5}), 0.0f, 1e-3f);
    EXPECT_NEAR(Flat(path.corners().back(), {-5, 0, 5}), 0.0f, 1e-3f);
    EXPECT_GT(path.length(), 10.5f);  // round by the doorway, not through the wall
    for (const glm::vec3& c : path.corners())
        if (std::fabs(c.z) < 0.5f) {
            EXPECT_LT(std::fabs(c.x), 1.0f);
        }

    // A goal beyond a closed wall gives a partial path to its nearest reachable point.
    Box("Closing", {0, 1, 0}, {2, 2, 0.2f});
    Bake();
    // CalculatePath returns true for a partial path too, so the status has to be read to know
    // whether the goal is reached.
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, kNavMeshAllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners().back().z, 0.0f);
}

TEST_F(NavigationTest, ABakeWithNothingWalkableIsAContentError) {
    Box("Crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f});  // eroded away by the agent radius
    try {
        Bake();
        FAIL() << "expected a content error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("scene 'Untitled'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("no walkable surface"), std::string::npos) << e.what();
    }
    // A bake that throws leaves no mesh behind for the scene.
    EXPECT_FALSE(engine().Facility<Navigation>().HasNavMesh(engine().scenes().GetActiveScene()));
    // No navigation-static collider at all: simply no mesh.
    engine().DestroyImmediate(engine().scenes().GetActiveScene().GetRootGameObjects().front());
    EXPECT_FALSE(Bake().baked);
}

TEST_F(NavigationTest, AgentWalksThroughTheDoorwayAndStopsWithinItsStoppingDistance) {
    DoorwayScene();
    Bake();
    NavMeshAgent& a = Agent({-5, 0, -5});
    a.stoppingDistance = 0.5f;
    const glm::vec3 goal(-5, 0, 5);
    ASSERT_TRUE(a.SetDestination(goal));
    EXPECT_EQ(a.remainingDistance(), Mathf::Infinity);  // no path planned yet
    Step();
    // Along the corridor round by the doorway, not the straight 10 m.
    EXPECT_GT(a.remainingDistance(), 13.0f);
    // Two straight legs past the doorway edge at x = -1 measure 2 * sqrt(4^2 + 5^2) = 12.8 m;
    // keeping the agent radius off the wall makes it a little more.
    EXPECT_LT(a.remainingDistance(), 14.0f);
    bool crossed = false;
    const double end = engine().time().time + 30;
    while (!Arrived(a) && engine().time().time < end) {
        Step();
        const glm::vec3 p = a.transform().position();
        // The band is 0.4 m deep around the wall. An agent crossing it in frames of 1/60 s is seen
        // there as long as it walks slower than 24 m/s.
        if (std::fabs(p.z) < 0.2f) {
            crossed = true;
            EXPECT_LT(std::fabs(p.x), 1.0f) << "walked through a wall at x = " << p.x;
        }
    }
    ASSERT_TRUE(Arrived(a));
    EXPECT_TRUE(crossed);
    Step(60);
    EXPECT_LE(Flat(a.transform().position(), goal), a.stoppingDistance + 0.01f);
    EXPECT_GT(Flat(a.transform().position(), goal), 0.3f);  // it stopped short of the goal
    EXPECT_LT(glm::length(a.velocity()), 1e-4f);

    // The same goal given again every frame (as game code does) neither restarts nor creeps.
    const glm::vec3 stood = a.transform().position();
    for (int i = 0; i < 120; ++i) {
        // Setting an unchanged goal must not put the remaining distance back to infinity, or
        // Arrived would turn false here.
        ASSERT_TRUE(a.SetDestination(goal));
        EXPECT_TRUE(Arrived(a));
        Step();
    }
    EXPECT_LT(Flat(a.transform().position(), stood), 1e-4f);
}

TEST_F(NavigationTest, RemainingDistanceShrinksAlongAnOpenPath) {
    DoorwayScene();
    Bake();
    NavMeshAgent& a = Agent({-6, 0, -6});
    // A straight 8 m run at z = -6 that ends before the platform's edge at x = 4, so the distance
    // should only shrink.
    ASSERT_TRUE(a.SetDestination({2, 0, -6}));
    Step();
    ASSERT_NEAR(a.remainingDistance(), 8.0f, 0.05f);
    float previous = a.remainingDistance();
    int frames = 0;
    while (!Arrived(a) && frames++ < 600) {
        Step();
        const float remaining = a.remainingDistance();
        EXPECT_LE(remaining, previous + 1e-4f);
        previous = remaining;
    }
    EXPECT_TRUE(Arrived(a));
}

TEST_F(NavigationTest, StoppingDistanceZeroEndsOnTheGoal) {
    DoorwayScene();
    Bake();
    NavMeshAgent& a = Agent({-5, 0, -5});
    const glm::vec3 goal(-2, 0, -3);
    ASSERT_TRUE(a.SetDestination(goal));
    ASSERT_TRUE(WalkUntilArrived(a, 10));
    EXPECT_LT(Flat(a.transform().position(), goal), 0.05f);
    Step(120);
    EXPECT_LT(Flat(a.transform().position(), goal), 0.05f);
    EXPECT_LT(glm::length(a.velocity()), 1e-4f);
    EXPECT_LE(a.remainingDistance(), 1e-3f);
}

TEST_F(NavigationTest, WarpOnAndOffTheMesh) {
    DoorwayScene();
    Bake();
    NavMeshAgent& a = Agent({-5, 0, -5});
    EXPECT_TRUE(a.isOnNavMesh());
    ASSERT_TRUE(a.Warp({3, 0, 4}));
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_NEAR(Flat(a.transform().position(), {3, 0, 4}), 0.0f, 1e-3f);

    // A refused warp changes nothing: the agent stays on the mesh where it stood.
    EXPECT_FALSE(a.Warp({40, 0, 40}));
    EXPECT_FALSE(a.Warp({3, 5, 4}));  // high above the floor
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_NEAR(Flat(a.transform().position(), {3, 0, 4}), 0.0f, 1e-3f);

    // A warp keeps the goal: the agent walks on from the new place.
    ASSERT_TRUE(a.SetDestination({3, 0, 8}));
    ASSERT_TRUE(a.Warp({4, 0, 4}));
    EXPECT_TRUE(WalkUntilArrived(a, 10));

    // Never placed: enabled away from the mesh.
    NavMeshAgent& lost = Agent({40, 0, 40}, "Lost");
    EXPECT_FALSE(lost.isOnNavMesh());
    EXPECT_EQ(log.Count(LogLevel::Warning, "not close enough"), 1);
    // Refused because the agent is off the mesh, yet the goal is remembered for the warp below.
    EXPECT_FALSE(lost.SetDestination({0, 0, -5}));
    ASSERT_TRUE(lost.Warp({-3, 0, -3}));  // onto the mesh: it takes up the goal it was given
    EXPECT_TRUE(lost.isOnNavMesh());
    EXPECT_TRUE(WalkUntilArrived(lost, 10));
}

TEST_F(NavigationTest, AgentWithoutAMeshIsNotOnIt) {
    NavMeshAgent& a = Agent({0, 0, 0});
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_FALSE(a.Warp({0, 0, 0}));
    // Enabling and the failed Warp both find no mesh, but only one warning is logged.
    EXPECT_EQ(log.Count(LogLevel::Warning, "no navigation mesh"), 1);
    Step(5);
    EXPECT_EQ(a.velocity(), glm::vec3(0.0f));
}

TEST_F(NavigationTest, DestinationSetWhileDisabledIsAppliedOnEnable) {
    DoorwayScene();
    Bake();
    NavMeshAgent& a = Agent({-5, 0, -5});
    a.SetEnabled(false);
    EXPECT_FALSE(a.isOnNavMesh());
    // Unlike an enabled agent off the mesh, a disabled one accepts the goal and keeps it until it
    // is enabled.
    EXPECT_TRUE(a.SetDestination({-5, 0, 5}));
    EXPECT_EQ(a.destination(), glm::vec3(-5, 0, 5));
    StepSeconds(1);
    EXPECT_NEAR(Flat(a.transform().position(), {-5, 0, -5}), 0.0f, 1e-3f);
    a.SetEnabled(true);
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_TRUE(WalkUntilArrived(a, 30));
    EXPECT_LT(Flat(a.transform().position(), {-5, 0, 5}), 0.05f);

    // Disabling drops the path it was on; deactivating the object does the same.
    ASSERT_TRUE(a.SetDestination({-5, 0, -5}));
    Step(10);
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
    EXPECT_FALSE(a.hasDestination());
    const glm::vec3 before = a.transform().position();
    StepSeconds(2);
    EXPECT_LT(Flat(a.transform().position(), before), 0.2f);
}

TEST_F(NavigationTest, MoveSlidesAlongAWallAndFollowsTheMeshHeight) {
    DoorwayScene();
    Bake();
    NavMeshAgent& a = Agent({-8, 0, -1});
    // Each move pushes 0.3 m along the wall and 0.3 m into it. The z part is stopped one agent
    // radius from the wall face, while the x part is kept whole: -8 + 20 * 0.3 = -2.
    for (int i = 0; i < 20; ++i) {
        a.Move({0.3f, 0, 0.3f});
        EXPECT_LT(a.transform().position().z, -0.1f - settings.agentRadius + 0.05f) << "step " << i;
    }
    EXPECT_NEAR(a.transform().position().x, -2.0f, 0.1f);
    EXPECT_NEAR(a.transform().position().y, 0.0f, 0.02f);

    // Up onto the platform: the height follows the mesh.
    ASSERT_TRUE(a.Warp({2, 0, -6}));
    // 20 * 0.2 = 4 m from x = 2 ends at the platform's centre, after a 0.2 m step up at its edge.
    // No Step runs in between, as Move writes the transform at once.
    for (int i = 0; i < 20; ++i) a.Move({0.2f, 0, 0});
    EXPECT_NEAR(a.transform().position().x, 6.0f, 0.05f);
    EXPECT_NEAR(a.transform().position().y, 0.2f, 0.02f);
}

TEST_F(NavigationTest, UpdateRotationTurnsTowardTheVelocityAtAngularSpeed) {
    DoorwayScene();
    Bake();
    NavMeshAgent& a = Agent({-8, 0, -5});
    a.angularSpeed = 90;
    ASSERT_TRUE(a.SetDestination({8, 0, -5}));  // east: a quarter turn from facing +z
    // 1.5 degrees a frame, so the quarter turn needs 60 of the 90 frames below.
    const float perFrame = 90.0f / 60.0f;
    glm::quat previous = a.transform().rotation();
    float largest = 0;
    for (int i = 0; i < 90; ++i) {
        Step();
        const glm::quat now = a.transform().rotation();
        largest = std::max(largest, Mathf::Angle(previous, now));
        previous = now;
    }
    EXPECT_LE(largest, perFrame + 0.01f);
    EXPECT_GT(largest, perFrame - 0.01f);
    const glm::vec3 forward = a.transform().forward();
    EXPECT_GT(glm::dot(forward, glm::vec3(1, 0, 0)), 0.999f);

    NavMeshAgent& still = Agent({-8, 0, -7}, "Still");
    still.updateRotation = false;
    ASSERT_TRUE(still.SetDestination({8, 0, -7}));
    Step(30);
    EXPECT_GT(glm::length(still.velocity()), 0.5f);
    EXPECT_EQ(still.transform().rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(NavigationTest, FastForwardCoversThePathInTheSameGameTime) {
    DoorwayScene();
    Bake();
    auto walk = [&](float timeScale) {
        NavMeshAgent& a = Agent({-8, 0, -8});
        a.speed = 1.0f;
        a.stoppingDistance = 0.3f;
        engine().time().timeScale = timeScale;
        const double start = engine().time().time;
        EXPECT_TRUE(a.SetDestination({8, 0, 8}));
        EXPECT_TRUE(WalkUntilArrived(a, 60));
        const double seconds = engine().time().time - start;
        // Removed so that the second walk has no standing agent to steer round and starts under
        // the same conditions.
        engine().DestroyImmediate(&a.gameObject());
        return seconds;
    };
    const double normal = walk(1.0f);
    const double fast = walk(15.0f);
    // The diagonal through the doorway is about 22.6 m, less 0.3 m stopping distance, at 1 m/s.
    // The 2% then allows under half a second of difference.
    EXPECT_GT(normal, 20.0);
    EXPECT_NEAR(fast, normal, normal * 0.02);
}

TEST_F(NavigationTest, TwoAgentsInACorridorPassEachOther) {
    CorridorScene();
    Bake();
    // Almost head-on: the lanes are only 0.1 m apart, so without avoidance they would meet in the
    // middle.
    NavMeshAgent& north = Agent({0.05f, 0, -7}, "North");
    NavMeshAgent& south = Agent({-0.05f, 0, 7}, "South");
    north.stoppingDistance = south.stoppingDistance = 0.2f;
    ASSERT_TRUE(north.SetDestination({0, 0, 7}));
    ASSERT_TRUE(south.SetDestination({0, 0, -7}));
    float closest = std::numeric_limits<float>::max();
    for (int i = 0; i < 60 * 20 && !(Arrived(north) && Arrived(south)); ++i) {
        Step();
        closest = std::min(closest, Flat(north.transform().position(), south.transform().position()));
    }
    EXPECT_TRUE(Arrived(north));
    EXPECT_TRUE(Arrived(south));
    EXPECT_GT(closest, 0.5f);  // they stepped aside rather than through each other
}

// Standing agents skip the avoidance; once given a goal (or let go after a stop) they avoid again.
TEST_F(NavigationTest, AgentsThatStoodStillPassEachOtherOnceTheyWalk) {
    CorridorScene();
    Bake();
    NavMeshAgent& north = Agent({0.05f, 0, -7}, "North");
    NavMeshAgent& south = Agent({-0.05f, 0, 7}, "South");
    north.stoppingDistance = south.stoppingDistance = 0.2f;
    StepSeconds(0.5);  // no goal yet: both stand
    ASSERT_TRUE(south.SetDestination({0, 0, -7}));
    south.SetIsStopped(true);  // asked for no speed: stands too
    ASSERT_TRUE(north.SetDestination({0, 0, 7}));
    StepSeconds(0.5);
    EXPECT_LT(Flat(south.transform().position(), {-0.05f, 0, 7}), 1e-3f);
    // Released while north is approaching, which is where the avoidance has to come back on for an
    // agent that had been standing.
    south.SetIsStopped(false);
    float closest = std::numeric_limits<float>::max();
    for (int i = 0; i < 60 * 20 && !(Arrived(north) && Arrived(south)); ++i) {
        Step();
        closest = std::min(closest, Flat(north.transform().position(), south.transform().position()));
    }
    EXPECT_TRUE(Arrived(north));
    EXPECT_TRUE(Arrived(south));
    EXPECT_GT(closest, 0.5f);
}

TEST_F(NavigationTest, OffMeshDestinationSnapsOrIsRefused) {
    DoorwayScene();
    Bake();
    NavMeshAgent& a = Agent({-5, 0, 5});
    ASSERT_TRUE(a.SetDestination({-5, 0, 11.5f}));  // beyond the floor's edge, within reach
    // destination reads back the snapped point. The floor ends at z = 10 and the mesh an agent
    // radius before that, so it lies between 9 and 10.
    EXPECT_LT(a.destination().z, 10.0f);
    EXPECT_GT(a.destination().z, 9.0f);
    const glm::vec3 goal = a.destination();
    // 4 m past the edge, then 6 m above the floor. Both are refused, with one warning between
    // them.
    EXPECT_FALSE(a.SetDestination({-5, 0, 14}));
    EXPECT_FALSE(a.SetDestination({-5, 6, 5}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "not within reach"), 1);
    EXPECT_EQ(a.destination(), goal);  // the previous goal stays
    EXPECT_TRUE(WalkUntilArrived(a, 10));
}

TEST_F(NavigationTest, StoppedAndSteeredAgents) {
    DoorwayScene();
    Bake();
    NavMeshAgent& a = Agent({-8, 0, -5});
    ASSERT_TRUE(a.SetDestination({8, 0, -5}));
    StepSeconds(1);
    a.SetIsStopped(true);
    // The first second is for braking; the position is held from the second one on.
    StepSeconds(1);
    const glm::vec3 held = a.transform().position();
    EXPECT_LT(glm::length(a.velocity()), 1e-3f);
    StepSeconds(1);
    EXPECT_LT(Flat(a.transform().position(), held), 1e-3f);
    EXPECT_GT(a.remainingDistance(), 5.0f);
    a.SetIsStopped(false);
    EXPECT_TRUE(WalkUntilArrived(a, 20));

    // A velocity written for a frame moves the agent by exactly that much.
    const glm::vec3 start = a.transform().position();
    a.SetVelocity({0, 0, -3});
    EXPECT_EQ(a.velocity(), glm::vec3(0, 0, -3));
    Step();
    EXPECT_NEAR(a.transform().position().z - start.z, -3.0f / 60.0f, 1e-3f);
    EXPECT_NEAR(a.transform().position().x, start.x, 1e-3f);
}

TEST_F(NavigationTest, CrowdCapacityOverflowLeavesTheExtraAgentOffTheMesh) {
    DoorwayScene();
    // The capacity is taken at the bake, so it is set first.
    settings.crowdCapacity = 2;
    Bake();
    NavMeshAgent& first = Agent({-5, 0, -5});
    NavMeshAgent& second = Agent({-4, 0, -5});
    NavMeshAgent& third = Agent({-3, 0, -5});
    EXPECT_TRUE(first.isOnNavMesh());
    EXPECT_TRUE(second.isOnNavMesh());
    EXPECT_FALSE(third.isOnNavMesh());
    EXPECT_EQ(log.Count(LogLevel::Warning, "is full"), 1);
    // Disabling the first agent frees its place; the third asks for one when it is enabled, so it
    // is switched off and on again.
    first.SetEnabled(false);
    third.SetEnabled(false);
    third.SetEnabled(true);
    EXPECT_TRUE(third.isOnNavMesh());
}

TEST_F(NavigationTest, MovingTheObjectMovesTheAgent) {
    DoorwayScene();
    Bake();
    NavMeshAgent& a = Agent({-5, 0, -5});
    ASSERT_TRUE(a.SetDestination({-5, 0, -2}));
    Step();
    // Written straight to the transform, not through Warp: the agent has to notice, keep its goal
    // and plan afresh from the new place.
    a.transform().SetPosition({5, 0, -5});
    EXPECT_TRUE(WalkUntilArrived(a, 20));
    EXPECT_LT(Flat(a.transform().position(), {-5, 0, -2}), 0.05f);
}

TEST(NavigationContentTest, SceneLoadBakesBeforeAgentsWake) {
    TempDir dir;
    // The order here gives the scene indices used below: Hall is 0, Bad is 1.
    dir.Write("build.json", R"({"scenes": ["scenes/Hall.json", "scenes/Bad.json"]})");
    dir.Write("assets/navigation.json",
              R"({"type": "NavigationSettings", "id": "nav", "fields": {"agentRadius": 0.3, "crowdCapacity": 8}})");
    dir.Write("templates/Walker.json",
              R"({"name": "Walker", "components": [{"type": "NavMeshAgent", "fields": {"speed": 2, "stoppingDistance": 0.4}}]})");
    dir.Write("scenes/Hall.json", R"({"objects": [
        {"name": "Floor", "navigationStatic": true, "position": [0, -0.5, 0],
         "components": [{"type": "BoxCollider", "fields": {"size": [10, 1, 10]}}]},
        {"name": "Walker", "position": [1, 0, 1], "components": [{"type": "NavMeshAgent"}]}
    ]})");
    dir.Write("scenes/Bad.json", R"({"objects": []})");

    // Declared before the engine, which is given its address, so that it is destroyed after it.
    CapturingLogSink log;
    EngineOptions options;
    options.logSink = &log;
    Engine engine(options);
    engine.LoadContent(dir.path().string());
    engine.scenes().LoadSceneAsync(0);
    // The load takes effect within this frame: the bake has to come before the agents are enabled,
    // or the walker would start off the mesh.
    engine.Frame();
    Scene& scene = engine.scenes().GetActiveScene();
    EXPECT_TRUE(engine.Facility<Navigation>().HasNavMesh(scene));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Navigation mesh of scene 'Hall' baked in"));
    auto* walker = scene.GetRootGameObjects().at(1)->GetComponent<NavMeshAgent>();
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->isOnNavMesh());
    EXPECT_FLOAT_EQ(engine.Facility<Navigation>().SettingsFor(engine.content()).agentRadius, 0.3f);

    // The flag and the agent's fields are copied with the object.
    GameObject& copy = Instantiate(*scene.GetRootGameObjects().at(0));
    EXPECT_TRUE(copy.navigationStatic);
    // The position is passed in rather than set afterwards, because the agent looks for the mesh
    // as the copy wakes. (-2, -2) lies on the floor, which reaches 5 m each way.
    GameObject& spawned = Instantiate(*engine.content()->FindTemplate("Walker"), glm::vec3(-2, 0, -2), glm::quat(1, 0, 0, 0));
    auto* agent = spawned.GetComponent<NavMeshAgent>();
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FLOAT_EQ(agent->stoppingDistance, 0.4f);

    // Leaving the scene drops its mesh.
    engine.scenes().LoadSceneAsync(1);
    engine.Frame();
    EXPECT_FALSE(engine.Facility<Navigation>().HasNavMesh(engine.scenes().GetActiveScene()));
}

TEST(NavigationContentTest, NothingWalkableStopsTheContentNamingTheScene) {
    TempDir dir;
    // Only Pillar is listed, so the malformed Typo.json does not disturb the first load.
    dir.Write("build.json", R"({"scenes": ["scenes/Pillar.json"]})");
    dir.Write("scenes/Pillar.json", R"({"objects": [{"name": "Pillar", "navigationStatic": true,
        "components": [{"type": "BoxCollider", "fields": {"size": [0.4, 3, 0.4]}}]}]})");
    dir.Write("scenes/Typo.json", R"({"objects": [{"name": "X", "navigationStatic": 1}]})");
    Engine engine;
    try {
        // The bake is tried while content loads, so the error comes before any scene is entered.
        engine.LoadContent(dir.path().string());
        FAIL() << "expected a content error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("scene 'Pillar'"), std::string::npos) << e.what();
        EXPECT_NE(e.file().find("Pillar.json"), std::string::npos);
    }
    // The same engine loads again after the failed attempt, this time with a number where a
    // boolean is expected.
    dir.Write("build.json", R"({"scenes": ["scenes/Typo.json"]})");
    try {
        engine.LoadContent(dir.path().string());
        FAIL() << "expected a content error";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.jsonPath(), "/objects/0/navigationStatic");
    }
}

}  // namespace
