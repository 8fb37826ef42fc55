// The vending counter: its spawner, the line, picking, paying, the dozing cashier, and the two
// copies kept apart.
#include <gtest/gtest.h>

#include "Core/Pooling/PoolingExt.h"
#include "Modules/CustomerSystem/CustomerFixture.h"
#include "Modules/Customers/Vending/CustomerVendingSpawnPoint.h"
#include "Modules/Customers/Vending/ModelCashboxVending.h"
#include "Modules/Customers/Vending/ModelCustomerVending.h"
#include "Modules/Customers/Vending/ServiceCustomerVendingSpawner.h"
#include "Modules/Customers/Vending/CustomerStates/SCustomerVendingCheckout.h"
#include "Modules/Customers/Vending/CustomerStates/SCustomerVendingExit.h"
#include "Modules/Customers/VendingAlt/CustomerVendingSpawnPoint.h"
#include "Modules/Customers/VendingAlt/ModelCashboxVendingAlt.h"
#include "Modules/Customers/VendingAlt/ModelCustomerVendingAlt.h"
#include "Modules/Customers/VendingAlt/ServiceCustomerVendingAltSpawner.h"
#include "Modules/Customers/VendingAlt/CustomerStates/SCustomerVendingAltCheckout.h"
#include "Modules/Customers/VendingAlt/CustomerStates/SCustomerVendingAltExit.h"
#include "Modules/TriggerSystem/SignalTrigger.h"
#include "engine/BoxCollider.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Splines/SplineContainer.h"

namespace vending_test {
namespace {

namespace V = Modules::Customers::Vending;
namespace VA = Modules::Customers::VendingAlt;
using Modules::TriggerSystem::SignalTrigger;
using Modules::TriggerSystem::TriggerState;

// The helpers set up a counter with its line, an inactive customer to copy, and the player's steps
// into the two trigger zones. Those that build or drive a counter or customer are templates, so
// the same code serves both copies of the vending counter. The constructor bakes navigation once
// for a 60 by 60 floor, so whatever a test places should stay within it.
class VendingTest : public customer_test::CustomerTest {
protected:
    VendingTest() {
        auto& ground = Create("Ground");
        // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height at which
        // counters and points are placed.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().size = {60, 1, 60};
        ground.navigationStatic = true;
        engine::NavigationSettings settings;
        engine().Facility<engine::Navigation>().Bake(engine().scenes().GetActiveScene(), settings);
    }

    // Builds a counter whose line runs 3 units along +x from origin. Each tangent is an offset of
    // 1 towards the other knot, a third of the span, so the curve is a straight, evenly spaced
    // line.
    template <class Cashbox>
    Cashbox& MakeCounter(glm::vec3 origin, float sale = 0.5f) {
        engine::GameObject& go = Create("Counter");
        // The object stays inactive until its spline, nodes and times are set, so the cashbox is
        // switched on with its wiring complete.
        go.SetActive(false);
        go.transform().SetPosition(origin);
        auto& cashbox = go.AddComponent<Cashbox>();
        engine::GameObject& splineGo = Create("Queue");
        auto& spline = splineGo.AddComponent<engine::SplineContainer>();
        engine::BezierKnot a, b;
        a.position = origin;
        b.position = origin + glm::vec3(3, 0, 0);
        a.tangentOut = glm::vec3(1, 0, 0);
        b.tangentIn = glm::vec3(-1, 0, 0);
        spline.SetKnots({a, b});
        cashbox.queueSpline = &spline;
        cashbox.product = burger;
        cashbox.activatorAnimation = "IsWorking";
        cashbox.hitAnimation = "OnHit";
        cashbox.nodeCashier = &MakeNode("cashier", 0);
        cashbox.nodeCashierUpgrade.node = &MakeNode("upgrade", 0);
        // The upgrade node stands at level 0, so this single entry is the one in use and `sale` is
        // the time a payment takes.
        cashbox.nodeCashierUpgrade.levels = {Modules::Customers::CashboxLevel{sale}};
        // The node's value 1 is the low end of the range 1 to 10, so this cashier is allowed to
        // doze.
        cashbox.cashierSleepAllowed.node = &MakeNode("sleep", 1);
        cashbox.cashierSleepAllowed.range = {1, 10, false};
        // Equal bounds fix the awake time at 20 seconds. A test that needs him asleep sooner sets
        // CashierSleepTime itself.
        cashbox.cashierActiveTime = {20.0f, 20.0f};
        go.SetActive(true);
        return cashbox;
    }

    // The template is left inactive and never joins a line or counts as a customer; only the
    // copies made by Come do.
    template <class Customer>
    Customer& MakeTemplate() {
        engine::GameObject& go = Create("VendingCustomer");
        go.SetActive(false);
        go.AddComponent<engine::NavMeshAgent>().stoppingDistance = 0.3f;
        return go.AddComponent<Customer>();
    }

    // Brings one customer in the way a spawner would: a copy from the pool, activated, then given
    // its point and order by Init. After an earlier customer has left, the copy may be that same
    // object again.
    template <class Customer, class Point>
    Customer& Come(Customer& templateCustomer, Point& point, int amount) {
        Customer& c = Core::Pooling::PoolingExt::SpawnPoolable(templateCustomer);
        c.gameObject().SetActive(true);
        c.Init(templateCustomer, point, amount);
        return c;
    }

    template <class Point>
    Point& MakePoint(glm::vec3 at) {
        engine::GameObject& go = Create("Point");
        go.transform().SetPosition(at);
        return go.AddComponent<Point>();
    }

    void Serve(auto& cashbox, bool enter) {
        cashbox.ChannelTriggerServe.Emit(SignalTrigger(nullptr, playerInvoker, enter ? TriggerState::Enter : TriggerState::Exit));
    }
    // Sends only the Enter, with no Exit after it, and may be repeated each frame to keep the
    // cashier awake.
    void Wake(auto& cashbox) { cashbox.ChannelTriggerCashier.Emit(SignalTrigger(nullptr, playerInvoker, TriggerState::Enter)); }
};

TEST_F(VendingTest, TheFrontCustomerTakesOneUnitAFrameAndPaysOnlyWhileTheCashierIsAwake) {
    auto& cashbox = MakeCounter<V::ModelCashboxVending>(glm::vec3(0.0f));
    auto& tmpl = MakeTemplate<V::ModelCustomerVending>();
    auto& point = MakePoint<V::CustomerVendingSpawnPoint>(glm::vec3(0.0f));
    auto& c = Come(tmpl, point, 3);
    EXPECT_EQ(c.OrderLabel.Value(), "3");
    // The cashier node is at 0 and the player is outside the serve zone, so four seconds bring the
    // customer to the front but take nothing off its order.
    StepSeconds(4.0);  // at the front, nobody serving
    EXPECT_EQ(c.OrderAmount, 3);
    EXPECT_FLOAT_EQ(c.QueueOffset, 0.0f);
    cashbox.CashierSleepTime = 0.0f;  // the cashier dozes off
    Step();
    EXPECT_FALSE(cashbox.IsActive());

    // The serve zone lets it pick without a hired cashier: one unit a frame.
    Serve(cashbox, true);
    // The flag follows the trigger signal itself; no frame has run since Serve.
    EXPECT_TRUE(player->IsWorking.Value());
    std::vector<std::string> labels;
    for (int i = 0; i < 3; ++i) {
        Step();
        labels.push_back(c.OrderLabel.Value());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"2", "1", "0"}));
    // Three units add up to 15, so each burger is billed at 5.
    EXPECT_EQ(c.CheckSum, 15);
    EXPECT_FALSE(c.OrderVisible.Value());

    // The cashier is asleep: the customer rages and does not pay.
    StepSeconds(1.0);
    // One second is twice the 0.5 sale time, so the missing payment is due to the sleeping cashier
    // and not to a sale still running.
    EXPECT_TRUE(c.IsRaging.Value());
    EXPECT_EQ(cashbox.IndexOf(c), 0);
    // Waking him after a long wait pays at once.
    Wake(cashbox);
    // The sale time had already passed while he slept. If it began at the waking, another 0.5
    // seconds would be needed here.
    Step(2);
    EXPECT_FALSE(c.IsRaging.Value());
    EXPECT_EQ(cashbox.IndexOf(c), -1);
    EXPECT_FALSE(cashbox.HasQueue.Value());
    EXPECT_TRUE(c.ExitVisible.Value());
    Serve(cashbox, false);
    EXPECT_FALSE(player->IsWorking.Value());
    // Time for the walk back to the spawn point, after which the customer is switched off rather
    // than destroyed.
    StepSeconds(3.0);
    EXPECT_FALSE(c.gameObject().activeSelf());
    // The text is matched up to the bracket only, so the details behind it are free to vary.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Customer left: customer_vending ("));
}

// A customer back from the pool starts its next visit with its kept states fresh: the same
// checkout object, in line again, its payment time from zero, and the same exit after it.
TEST_F(VendingTest, AReturningCustomersKeptStatesStartOver) {
    auto& cashbox = MakeCounter<V::ModelCashboxVending>(glm::vec3(0.0f), 0.5f);
    auto& tmpl = MakeTemplate<V::ModelCustomerVending>();
    auto& point = MakePoint<V::CustomerVendingSpawnPoint>(glm::vec3(0.0f));
    Serve(cashbox, true);
    // Waking the cashier each frame keeps sleep and rage out of this test. The limit of 600 frames
    // ends the loop if the customer never leaves, and the assertion after it then reports that.
    auto visit = [&](V::ModelCustomerVending& c) {
        for (int i = 0; i < 600 && c.gameObject().activeSelf(); ++i) {
            Wake(cashbox);
            Step();
        }
    };
    auto& c = Come(tmpl, point, 1);
    // Kept as a bare address, to compare identity with the state of the second visit.
    const auto* checkout = c.Fsm.State().get();
    visit(c);
    ASSERT_FALSE(c.gameObject().activeSelf()) << "paid and gone";
    const auto* exit = c.Fsm.State().get();
    EXPECT_NE(exit, checkout);

    auto& again = Come(tmpl, point, 2);
    // The pool has to hand back the same object, otherwise the comparisons below would be between
    // two different customers.
    ASSERT_EQ(&again, &c);
    // This must hold before the cast below, since it proves that the old address is still the
    // customer's current state.
    ASSERT_EQ(again.Fsm.State().get(), checkout);
    EXPECT_FLOAT_EQ(static_cast<const V::CustomerStates::SCustomerVendingCheckout*>(checkout)->Progress, 0.0f);
    EXPECT_EQ(cashbox.IndexOf(again), 0);
    EXPECT_EQ(again.OrderLabel.Value(), "2");
    EXPECT_FALSE(again.ExitVisible.Value());
    visit(again);
    EXPECT_FALSE(again.gameObject().activeSelf());
    EXPECT_EQ(again.Fsm.State().get(), exit);
    // A cart carried over from the first visit would show 1 + 2 = 3.
    EXPECT_EQ(again.CartAmount.Value(), 2);
}

TEST_F(VendingTest, SaleTimeLineAndZeroOrders) {
    auto& cashbox = MakeCounter<V::ModelCashboxVending>(glm::vec3(0.0f), 0.5f);
    Serve(cashbox, true);
    EXPECT_FALSE(cashbox.RunService(0.49f));
    EXPECT_TRUE(cashbox.RunService(0.5f));  // exactly the sale time completes
    // The new table counts from the next call on, so the sale time is not a copy taken at
    // activation.
    cashbox.nodeCashierUpgrade.levels = {Modules::Customers::CashboxLevel{0.0f}};
    EXPECT_TRUE(cashbox.RunService(0.0f));  // no sale time: at once

    auto& tmpl = MakeTemplate<V::ModelCustomerVending>();
    auto& point = MakePoint<V::CustomerVendingSpawnPoint>(glm::vec3(0.0f));
    auto& a = Come(tmpl, point, 1);
    auto& b = Come(tmpl, point, 0);
    auto& d = Come(tmpl, point, 2);
    // Offsets are measured from the front, so a newcomer starts at the far end of the line. Read
    // before any frame has moved it.
    EXPECT_FLOAT_EQ(d.QueueOffset, cashbox.SplineLength);
    // After one frame a has barely left 3, so b stands near 4, beyond the spline's end: the gap to
    // the one ahead decides its place.
    Step();
    // Behind the front, a customer stays 1.0 behind the one ahead; a 0-unit order waits its turn.
    EXPECT_FLOAT_EQ(b.QueueOffset, a.QueueOffset + 1.0f);
    // With nothing to pick, b could pay at once, yet it keeps second place until a has gone.
    EXPECT_EQ(cashbox.IndexOf(b), 1);
    // Dequeue takes that customer, not the front.
    EXPECT_TRUE(cashbox.Dequeue(d));
    EXPECT_EQ(cashbox.IndexOf(a), 0);
    // A customer no longer in line is refused and the others keep their places.
    EXPECT_FALSE(cashbox.Dequeue(d));
}

// Both spawners hang on one node, so a single purchase opens both. Their limits and orders differ
// (one customer with 2 units against two with 1), so a mix-up between the copies would show in the
// counts.
TEST_F(VendingTest, TheSpawnerWaitsForItsNodeAndAFreePlaceAndTheCopiesStayApart) {
    auto& cashbox = MakeCounter<V::ModelCashboxVending>(glm::vec3(0.0f));
    auto& alt = MakeCounter<VA::ModelCashboxVendingAlt>(glm::vec3(10, 0, 0));
    auto& tmpl = MakeTemplate<V::ModelCustomerVending>();
    auto& altTmpl = MakeTemplate<VA::ModelCustomerVendingAlt>();
    MakePoint<V::CustomerVendingSpawnPoint>(glm::vec3(0.0f));
    MakePoint<VA::CustomerVendingSpawnPoint>(glm::vec3(10, 0, 0));

    auto& node = MakeNode("vending", 0);
    auto& spawner = Create("Spawner").AddComponent<V::ServiceCustomerVendingSpawner>();
    spawner.customerTemplate = &tmpl;
    spawner.spawnAfterBuy = &node;
    spawner.maxAmount.node = &node;
    spawner.maxAmount.levels = {1, 1};
    spawner.demand.node = &node;
    // The upper bound is left out of the draw, so {2, 3} can only give 2. The second entry covers
    // the node once it is at level 1.
    spawner.demand.levels = {{2, 3}, {2, 3}};
    spawner.timer.minCooldown = 1.0f;
    spawner.timer.noiseSpread = 0.0f;
    // Loads the new cooldown into the running timer, which therefore starts at 1.0.
    spawner.timer.Reset();
    auto& altSpawner = Create("AltSpawner").AddComponent<VA::ServiceCustomerVendingAltSpawner>();
    altSpawner.customerTemplate = &altTmpl;
    altSpawner.spawnAfterBuy = &node;
    altSpawner.maxAmount.node = &node;
    altSpawner.maxAmount.levels = {2, 2};
    altSpawner.demand.node = &node;
    altSpawner.demand.levels = {{1, 2}, {1, 2}};
    altSpawner.timer.minCooldown = 0.5f;
    altSpawner.timer.noiseSpread = 0.0f;

    StepSeconds(3.0);  // unbought: nothing comes and the timer stands
    EXPECT_EQ(V::ModelCustomerVending::Set().Count(), 0);
    // The timer did not run down while locked, so the purchase is followed by a full cooldown and
    // not by an instant customer.
    EXPECT_FLOAT_EQ(spawner.timer.Timer, 1.0f);
    node.Progress.SetValue(1);
    // Long enough for one cooldown of 1.0 at the first counter and for two customers at the other,
    // where it is 0.5.
    StepSeconds(1.1);
    ASSERT_EQ(V::ModelCustomerVending::Set().Count(), 1);
    EXPECT_EQ(VA::ModelCustomerVendingAlt::Set().Count(), 2);
    StepSeconds(2.0);  // full: the timer stands
    EXPECT_EQ(V::ModelCustomerVending::Set().Count(), 1);
    EXPECT_EQ(cashbox.CustomerQueue.size(), 1u);
    EXPECT_EQ(alt.CustomerQueue.size(), 2u);
    EXPECT_EQ(cashbox.CustomerQueue[0].Get()->OrderAmount, 2);
    EXPECT_EQ(alt.CustomerQueue[0].Get()->OrderAmount, 1);
}

}  // namespace
}  // namespace vending_test

namespace vending_test {
namespace {

TEST_F(VendingTest, TheNewFrontGlidesUpAtOneUnitASecondWhileABlockingCustomerStands) {
    auto& cashbox = MakeCounter<V::ModelCashboxVending>(glm::vec3(0.0f));
    auto& tmpl = MakeTemplate<V::ModelCustomerVending>();
    auto& point = MakePoint<V::CustomerVendingSpawnPoint>(glm::vec3(0.0f));
    auto& a = Come(tmpl, point, 5);
    auto& b = Come(tmpl, point, 5);
    auto& c = Come(tmpl, point, 5);
    // Gliding 3 units at one unit a second takes 3 seconds, so all three are in place after 4.
    // Nobody serves, so the line changes only through Dequeue.
    StepSeconds(4.0);
    EXPECT_FLOAT_EQ(a.QueueOffset, 0.0f);
    EXPECT_NEAR(b.QueueOffset, 1.0f, 1e-4f);
    EXPECT_NEAR(c.QueueOffset, 2.0f, 1e-4f);

    c.IsBlocking.SetValue(true);
    ASSERT_TRUE(cashbox.Dequeue(a));
    // The new front goes from 1.0 to 0.5 in this time; the tolerance allows for a frame more or
    // less.
    StepSeconds(0.5);
    EXPECT_NEAR(b.QueueOffset, 0.5f, 0.02f);
    EXPECT_NEAR(c.QueueOffset, 2.0f, 1e-4f) << "a blocking customer stands";
    // Only 0.5 was left to go, so the offset stops at 0 instead of running on to -0.5.
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(b.QueueOffset, 0.0f);
    c.IsBlocking.SetValue(false);
    // One frame closes the whole gap from 2.0 to 1.0: behind the front a place is taken up at
    // once, and only the front glides.
    Step();
    EXPECT_NEAR(c.QueueOffset, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace vending_test
