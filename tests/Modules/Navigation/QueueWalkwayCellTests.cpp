// Walker queues along a spline, moving walkways, unit cells and evenly sampled spline points.
#include <memory>
#include <stdexcept>
#include <vector>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Customers/IQueueable.h"
#include "Modules/Navigation/ConveyorNMAgentComponent.h"
#include "Modules/Navigation/NMAgentConveyor.h"
#include "Modules/Navigation/ServiceNMAgentConveyorRunner.h"
#include "Modules/Navigation/SplinePoints.h"
#include "Modules/Navigation/UnitCell.h"
#include "Modules/Navigation/UnitCellContainer.h"
#include "Modules/Navigation/UnitSplineContainer.h"
#include "Modules/Navigation/WalkerQueue.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/BoxCollider.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Navigation/NavigationSettings.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

namespace {

using namespace Modules::Navigation;

// A queue member with an agent of its own. Both bases offer Tf, so the override names
// ZelBehaviour's explicitly; an unqualified call would come back to this override and recurse.
class Walker : public Core::MVVM::ZelBehaviour, public Modules::Customers::IQueueable {
public:
    engine::Transform& Tf() override { return ZelBehaviour::Tf(); }
    engine::NavMeshAgent* Agent() override { return ResolveComponent<engine::NavMeshAgent>(false); }
};

class NavTest : public EngineTest {
protected:
    // The objects go before the nodes because containers made in a test point at nodes held here.
    // This body runs ahead of the member and base destructors, so the order has to be spelled out.
    ~NavTest() override {
        engine().DestroyAll();
        nodes.clear();
    }

    // A straight spline of 10 m along +x from the origin.
    engine::SplineContainer& Line(engine::GameObject& go) {
        auto& spline = go.AddComponent<engine::SplineContainer>();
        engine::BezierKnot a, b;
        b.position = glm::vec3(10, 0, 0);
        spline.SetKnots({a, b});
        return spline;
    }

    // The stopping distance is part of the checkout rule: with 0.5, a walker 0.59 m from its place
    // counts as arrived and one 0.6 m away does not.
    Walker& MakeWalker(glm::vec3 at, float stoppingDistance) {
        engine::GameObject& go = Create("Walker");
        go.transform().SetPosition(at);
        go.AddComponent<engine::NavMeshAgent>().stoppingDistance = stoppingDistance;
        return go.AddComponent<Walker>();
    }

    // Each node sits behind its own unique_ptr, so the returned reference stays valid when the
    // vector grows with later calls.
    Modules::Progression::ProgressionNode& MakeNode(const std::string& guid, bool unlocked) {
        auto node = std::make_unique<Modules::Progression::ProgressionNode>();
        node->guid = guid;
        if (unlocked) node->Enable();
        nodes.push_back(std::move(node));
        return *nodes.back();
    }

    // The box is 1 m high and centred at y = -0.5, which puts its top at y = 0, where the agents
    // are placed. It reaches from -10 to 10 in x and z, and it is marked static before the bake.
    void Floor() {
        auto& go = Create("Floor");
        go.transform().SetPosition({0, -0.5f, 0});
        go.AddComponent<engine::BoxCollider>().size = {20, 1, 20};
        go.navigationStatic = true;
        engine::NavigationSettings settings;
        engine().Facility<engine::Navigation>().Bake(engine().scenes().GetActiveScene(), settings);
    }

    // A trigger box with a push. The length of the push acts as a speed in metres per second, as
    // the distances measured in the walkway test show.
    NMAgentConveyor& Walkway(glm::vec3 center, glm::vec3 size, glm::vec3 push) {
        auto& go = Create("Walkway");
        go.transform().SetPosition(center);
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        auto& walkway = go.AddComponent<NMAgentConveyor>();
        walkway.direction = push;
        return walkway;
    }

    std::vector<std::unique_ptr<Modules::Progression::ProgressionNode>> nodes;
};

TEST_F(NavTest, QueuePlacesAndCheckout) {
    engine::GameObject& go = Create("Queue");
    Line(go);
    auto& queue = go.AddComponent<WalkerQueue>();
    std::vector<Walker*> walkers;
    // All eight start at x = 20, 10 m beyond the end of the line, so nobody is at a place until
    // the test moves them.
    for (int i = 0; i < 8; ++i) walkers.push_back(&MakeWalker(glm::vec3(20, 0, 0), 0.5f));
    for (Walker* w : walkers) queue.Enqueue(*w);
    queue.Enqueue(*walkers[0]);
    EXPECT_EQ(queue.Length(), 8) << "enqueueing twice keeps one entry";
    // Places 0.2 apart up to the end; later walkers wait at the end, not back at the start.
    const float xs[] = {0, 2, 4, 6, 8, 10, 10, 10};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(queue.IndexOf(*walkers[static_cast<size_t>(i)]), i);
        EXPECT_NEAR(queue.WaitPosition(*walkers[static_cast<size_t>(i)]).x, xs[i], 1e-3f) << "index " << i;
    }

    EXPECT_FALSE(queue.CheckoutReady()) << "the front walker is still away";
    struct Case {
        float x;
        bool ready;
    };
    // The offset goes into z although the field is called x. The front place is the origin, so the
    // offset is the whole horizontal distance. The last case leaves the front walker standing on
    // its place for the checks below.
    for (const Case c : {Case{0.59f, true}, Case{0.6f, false}, Case{0.0f, true}}) {
        walkers[0]->Tf().SetPosition(glm::vec3(0, 3, c.x));  // height does not count
        EXPECT_EQ(queue.CheckoutReady(), c.ready) << c.x;
        EXPECT_EQ(queue.CanCheckout(*walkers[0]), c.ready) << c.x;
    }
    // This spot is the front place, while the walker's own place is still x = 2. It is not moved
    // again, so its later success comes from Dequeue alone, which makes it index 0.
    walkers[1]->Tf().SetPosition(glm::vec3(0.0f));
    EXPECT_FALSE(queue.CanCheckout(*walkers[1])) << "only the front walker checks out";
    Walker& stranger = MakeWalker(glm::vec3(0.0f), 0.5f);
    EXPECT_FALSE(queue.CanCheckout(stranger)) << "a walker that is not queued cannot check out";
    EXPECT_EQ(queue.IndexOf(stranger), -1);

    queue.Dequeue(*walkers[0]);
    EXPECT_EQ(queue.IndexOf(*walkers[1]), 0) << "the walkers behind move up";
    EXPECT_TRUE(queue.CanCheckout(*walkers[1]));
    EXPECT_EQ(queue.Length(), 7);
}

TEST_F(NavTest, WalkwaysPushAgentsStandingInThem) {
    Floor();
    Create("Runner").AddComponent<ServiceNMAgentConveyorRunner>();
    // Both boxes cover x and z from -2 to 2 and y from 0 to 2. They coincide on purpose, so an
    // agent inside has to receive the sum of the two pushes.
    Walkway(glm::vec3(0, 1, 0), glm::vec3(4, 2, 4), glm::vec3(1, 0, 0));
    Walkway(glm::vec3(0, 1, 0), glm::vec3(4, 2, 4), glm::vec3(0, 0, 0.5f));
    auto agentAt = [&](glm::vec3 p) -> ConveyorNMAgentComponent& {
        auto& go = Create("Agent");
        go.transform().SetPosition(p);
        go.AddComponent<engine::NavMeshAgent>();
        return go.AddComponent<ConveyorNMAgentComponent>();
    };
    ConveyorNMAgentComponent& inside = agentAt(glm::vec3(-1, 0, -1));
    ConveyorNMAgentComponent& outside = agentAt(glm::vec3(6, 0, 6));
    ConveyorNMAgentComponent& disabled = agentAt(glm::vec3(-1, 0, 1));
    // The starting positions are read after these frames and not taken from the placement points,
    // because the walkways may already have pushed the agents, including the one that is disabled
    // next.
    Step(2);
    disabled.Agent()->SetEnabled(false);
    const glm::vec3 start = inside.Position();
    const glm::vec3 disabledStart = disabled.Position();
    // Thirty frames are half a second: 1 * 0.5 = 0.5 m along x and 0.5 * 0.5 = 0.25 m along z. The
    // tolerance of 0.05 is three frames of the faster push, and the agent is still inside the
    // boxes at the end.
    Step(30);
    const glm::vec3 moved = inside.Position() - start;
    EXPECT_NEAR(moved.x, 0.5f, 0.05f) << "1 m/s for half a second";
    EXPECT_NEAR(moved.z, 0.25f, 0.05f) << "and the overlapping walkway's 0.5 m/s";
    EXPECT_NEAR(glm::distance(outside.Position(), glm::vec3(6, 0, 6)), 0.0f, 0.05f);
    EXPECT_NEAR(glm::distance(disabled.Position(), disabledStart), 0.0f, 1e-4f) << "a disabled agent is skipped";

    engine::Time::SetTimeScale(0.0f);
    const glm::vec3 frozen = inside.Position();
    Step(10);
    EXPECT_NEAR(glm::distance(inside.Position(), frozen), 0.0f, 1e-5f) << "no push at time scale 0";
    // The time scale is static and would carry over into whatever runs next, so it is put back.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(NavTest, CellsAndContainers) {
    engine::GameObject& go = Create("Seat");
    auto& cell = go.AddComponent<UnitCell>();
    engine::GameObject& first = Create("First");
    engine::GameObject& second = Create("Second");
    EXPECT_TRUE(cell.IsEmpty());
    cell.Attach(first.transform());
    cell.Attach(second.transform());
    EXPECT_EQ(cell.Unit(), &first.transform()) << "first come, first served";
    // An occupied cell ignores a second Attach, so the occupant has to be detached before another
    // unit can take its place.
    cell.Detach();
    cell.Attach(second.transform());
    EXPECT_EQ(cell.Unit(), &second.transform());
    engine().DestroyImmediate(&second);
    EXPECT_FALSE(cell.HasUnit()) << "a destroyed occupant frees the cell";

    // Counts how often the subclass is asked. It answers true, so a locked result can only come
    // from the node.
    struct Gate : UnitSplineContainer {
        int asked = 0;
        bool IsUnlockedAdditive() override {
            ++asked;
            return true;
        }
    };
    auto& gate = go.AddComponent<Gate>();
    EXPECT_EQ(gate.Cell(), &cell);
    EXPECT_FALSE(gate.IsUnlocked()) << "no node";
    gate._node = &MakeNode("locked", false);
    EXPECT_FALSE(gate.IsUnlocked());
    EXPECT_EQ(gate.asked, 0) << "a locked container never asks its subclass";
    gate._node = &MakeNode("open", true);
    EXPECT_TRUE(gate.IsUnlocked());
    EXPECT_EQ(gate.asked, 1);
    EXPECT_EQ(gate.Spline(), nullptr);
    // The first lookup found nothing, and a spline added afterwards must still be found, so an
    // empty result may not be remembered.
    Line(go);
    EXPECT_NE(gate.Spline(), nullptr);
}

TEST_F(NavTest, SplinePointsSampleEvenlyAndClampTheCursor) {
    engine::GameObject& go = Create("Path");
    engine::SplineContainer& spline = Line(go);
    EXPECT_THROW(SplinePoints(spline, 0), std::invalid_argument);
    SplinePoints points(spline, 16);
    points.CreatePositions();
    ASSERT_EQ(points.Count(), 16);
    // Point i lies at i / 16 of the line, so the last one, i = 15, is at 9.375. The end at x = 10
    // is not sampled.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(points.GetPoint(i).x, 10.0f * static_cast<float>(i) / 16.0f, 1e-3f) << i;
    EXPECT_EQ(points.CurrentStep(), 0);
    EXPECT_NEAR(points.SetPreviousPoint().x, 0.0f, 1e-4f);
    EXPECT_EQ(points.CurrentStep(), 0);
    // The cursor is held between 0 and Count - 1: a step past 15 stays at 15, and -3 becomes 0.
    points.SetPoint(15);
    EXPECT_TRUE(points.IsLastPoint());
    points.SetNextPoint();
    EXPECT_EQ(points.CurrentStep(), 15);
    points.SetPoint(-3);
    EXPECT_EQ(points.CurrentStep(), 0);
    // Existing points are kept, so index 16 is the first point of the second set and lies at the
    // start of the line again.
    points.CreatePositions();
    EXPECT_EQ(points.Count(), 32) << "a second call appends a second set";
    EXPECT_NEAR(points.GetPoint(16).x, 0.0f, 1e-4f);
}

}  // namespace
