// Queue places along the spline and the dispatchers' station choice.
#include <gtest/gtest.h>

#include <set>

#include "Modules/CustomerSystem/CustomerFixture.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherCashbox.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherShowcaseWaitPoints.h"
#include "Modules/CustomerSystem/Dispatching/TransformQueue.h"
#include "Modules/CustomerSystem/ModelCashbox.h"
#include "engine/Splines/SplineContainer.h"

namespace customer_test {
namespace {

using Modules::CustomerSystem::ModelCashbox;
using Modules::CustomerSystem::Dispatching::CustomerDispatcherCashbox;
using Modules::CustomerSystem::Dispatching::CustomerDispatcherShowcaseWaitPoints;
using Modules::CustomerSystem::Dispatching::TransformQueue;

// Nothing moves in these tests: places and stations are asked for directly, without pools, spawn
// points or time steps.
class DispatcherTest : public CustomerTest {
protected:
    // A dispatcher whose line runs 10 m along x from (0, 0, 5).
    template <class D>
    D& MakeDispatcher() {
        engine::GameObject& go = Create("Dispatcher");
        go.transform().SetPosition(glm::vec3(0, 0, 5));
        auto& spline = go.AddComponent<engine::SplineContainer>();
        engine::BezierKnot a, b;
        b.position = glm::vec3(10, 0, 0);
        // Tangents of a third of the length put the control points at x 0, 3.33, 6.67 and 10. The
        // curve then runs at an even pace, and distance along the line equals x.
        a.tangentOut = glm::vec3(10.0f / 3, 0, 0);
        b.tangentIn = glm::vec3(-10.0f / 3, 0, 0);
        spline.SetKnots({a, b});
        // The queue is added before the dispatcher, so it is already on the object when the
        // dispatcher is created.
        go.AddComponent<TransformQueue>();
        return go.AddComponent<D>();
    }
    TestCustomer& MakeWalker() {
        return Create("Walker").AddComponent<TestCustomer>();
    }
    ModelCashbox& MakeCounter() { return Create("Counter").AddComponent<ModelCashbox>(); }
};

TEST_F(DispatcherTest, PlacesClampToTheSplineAndTheLineMovesUp) {
    auto& d = MakeDispatcher<CustomerDispatcherCashbox>();
    std::vector<TestCustomer*> walkers;
    // Nine walkers are more than the 10 m line can space out, which brings the clamping at its end
    // into play.
    for (int i = 0; i < 9; ++i) walkers.push_back(&MakeWalker());
    TestCustomer& outsider = MakeWalker();
    for (TestCustomer* w : walkers) d.Enqueue(*w);
    d.Enqueue(*walkers[0]);
    EXPECT_EQ(d.Queue().Length(), 9) << "queued once";

    // Someone who never queued gets the front place and counts as ready, so neither answer proves
    // that a customer is in the line.
    const auto outside = d.GetPosition(outsider);
    EXPECT_NEAR(outside.Position.x, 0.0f, 1e-3f) << "index -1 stands at the front";
    EXPECT_TRUE(d.CheckReady(outsider));
    // Places are 2 m apart: index 3 stands at 6 m and index 5 at 10 m. Index 6 would need 12 m, so
    // it and those after it share the end of the line.
    const float expected[] = {0, 2, 4, 6, 8, 10, 10, 10, 10};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const auto place = d.GetPosition(*walkers[i]);
        EXPECT_NEAR(place.Position.x, expected[i], 1e-2f);
        EXPECT_NEAR(place.Position.z, 5.0f, 1e-3f);
        EXPECT_LT(place.Direction.x, 0.0f) << "facing back toward the front";
        EXPECT_FALSE(place.Warp);
        EXPECT_FALSE(place.DisableAgent);
        EXPECT_EQ(d.CheckReady(*walkers[i]), i == 0);
    }

    d.Dequeue(*walkers[0]);
    d.Dequeue(outsider);  // not queued: nothing happens
    EXPECT_NEAR(d.GetPosition(*walkers[1]).Position.x, 0.0f, 1e-2f);
    EXPECT_TRUE(d.CheckReady(*walkers[1]));
    // Immediate destruction lets the next line see the shorter queue without a step in between.
    engine().DestroyImmediate(&walkers[1]->gameObject());
    EXPECT_NEAR(d.GetPosition(*walkers[2]).Position.x, 0.0f, 1e-2f) << "a destroyed walker drops out";
    // Nine were queued, one was dequeued and one destroyed. The outsider's Dequeue took nothing
    // away.
    EXPECT_EQ(d.Queue().Length(), 7);

    // Closing the spline adds a way back to the start. Index 7 lies 14 m along, which would fall
    // on that return, so it must still be held at the 10 m end like index 5.
    d.Queue().GetComponent<engine::SplineContainer>()->SetClosed(true);
    EXPECT_NEAR(d.Queue().PlaceAt(7).Position.x, d.Queue().PlaceAt(5).Position.x, 1e-2f) << "a closed line never wraps";
}

TEST_F(DispatcherTest, TryLocatePicksARandomAvailableCounter) {
    auto& d = MakeDispatcher<CustomerDispatcherCashbox>();
    ModelCashbox* counters[] = {&MakeCounter(), &MakeCounter(), &MakeCounter()};
    for (ModelCashbox* c : counters) d.items.emplace_back(c);

    std::set<ModelCashbox*> seen;
    // With even draws, the chance that 60 of them miss one of three counters is below one in a
    // billion.
    for (int i = 0; i < 60; ++i) {
        ModelCashbox* got = nullptr;
        ASSERT_TRUE(d.TryLocate(got));
        seen.insert(got);
    }
    EXPECT_EQ(seen.size(), 3u) << "several free: random";

    // The two flags are set on different counters to show that being reserved or serving is each
    // enough to rule a counter out.
    counters[0]->IsReserved.SetValue(true);
    counters[2]->IsServing.SetValue(true);
    for (int i = 0; i < 10; ++i) {
        ModelCashbox* got = nullptr;
        ASSERT_TRUE(d.TryLocate(got));
        EXPECT_EQ(got, counters[1]) << "one free: always that one";
    }
    ModelCashbox* got = nullptr;
    // The filter rejects the one free counter, and a failed search must leave the null pointer as
    // it was.
    EXPECT_FALSE(d.TryLocate(got, [&](ModelCashbox& c) { return &c != counters[1]; }));
    EXPECT_EQ(got, nullptr) << "filtered away";

    counters[1]->IsReserved.SetValue(true);
    EXPECT_FALSE(d.TryLocate(got));
    EXPECT_FALSE(d.NoItems()) << "busy counters are still candidates";

    // The counter is made free first, so being disabled is the only thing left that can exclude
    // it.
    counters[0]->IsReserved.SetValue(false);
    counters[0]->SetEnabled(false);
    EXPECT_FALSE(d.TryLocate(got)) << "a disabled counter never sells";
    counters[0]->SetEnabled(true);
    EXPECT_TRUE(d.TryLocate(got, [&](ModelCashbox& c) { return &c == counters[0]; }));
    EXPECT_EQ(got, counters[0]);

    // Having no items means an empty list, not a list of busy counters. The dispatcher stays
    // registered in its set even then.
    d.items.clear();
    EXPECT_TRUE(d.NoItems());
    EXPECT_TRUE(CustomerDispatcherCashbox::Set().Contains(&d));
}

TEST_F(DispatcherTest, TheWaitPointDispatcherIsASingleServiceOverEveryWaitPoint) {
    auto& d = MakeDispatcher<CustomerDispatcherShowcaseWaitPoints>();
    EXPECT_EQ(CustomerDispatcherShowcaseWaitPoints::Container().Resolve(true).Get(), &d);
    EXPECT_TRUE(d.NoItems());
    // Destroying the dispatcher must also clear it from the container, so that a later lookup
    // gives null and not a dead object.
    engine().DestroyImmediate(&d.gameObject());
    EXPECT_EQ(CustomerDispatcherShowcaseWaitPoints::Container().Resolve(true).Get(), nullptr);
}

}  // namespace
}  // namespace customer_test
