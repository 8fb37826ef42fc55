// The food belt, its seats, the conveyor customers' visit and their spawner, and the guest
// counter's conveyor term.
#include <gtest/gtest.h>

#include "Core/Pooling/PoolingExt.h"
#include "Modules/Customers/CustomerCounterUtil.h"
#include "Modules/Customers/FoodConveyor/FoodConveyorCustomerSpawnPoint.h"
#include "Modules/Customers/FoodConveyor/ModelCustomerFoodConveyor.h"
#include "Modules/Customers/FoodConveyor/ModelFoodConveyor.h"
#include "Modules/Customers/FoodConveyor/ModelFoodConveyorSeat.h"
#include "Modules/Customers/FoodConveyor/ServiceCustomerFoodConveyorSpawner.h"
#include "Modules/Customers/Happiness/ServiceCustomersHappiness.h"
#include "Modules/Stacking/StackingFixture.h"
#include "Modules/VisualNpc/ModelVisualNpc.h"
#include "Modules/VisualNpc/ServiceVisualNpc.h"
#include "engine/BoxCollider.h"
#include "engine/Splines/SplineContainer.h"

namespace food_conveyor_test {
namespace {

using namespace Modules::Customers::FoodConveyor;
using Modules::Customers::Happiness::ServiceCustomersHappiness;
using stacking_test::VMStackable;
using stacking_test::VMStackableBatchMulti;

// Builds belts, seats, customers and their spawner by hand on top of the stacking fixture and
// checks them alone and together. A spawner or a direct Init gives a customer a seat, the seat
// takes dishes from the belt slots that pass its box, and each eaten dish adds to the customer's
// bill until the order is done and the seat is free again. The happiness service made in the
// constructor is shared by the tests, because the spawner's limit follows its global value. Belts
// and seats are configured while inactive and only then switched on.
class FoodConveyorTest : public stacking_test::StackingTest {
protected:
    FoodConveyorTest()
        : StackingTest([](TempDir& d) {
              // The template carries the model and no navigation agent, so a spawned customer has
              // no walk to make and sits down on the first step after Init.
              d.Write("templates/ConveyorCustomer.json",
                      R"({"name": "ConveyorCustomer", "components": [{"type": "ModelCustomerFoodConveyor"}]})");
          }) {
        engine::GameObject& happyGo = Create("Happiness");
        // Kept inactive until the range is filled in, so the service does not come to life with an
        // empty table.
        happyGo.SetActive(false);
        happiness = &happyGo.AddComponent<ServiceCustomersHappiness>();
        // One row over the whole span from 0 to 1, so any happiness a customer applies finds a
        // row.
        happiness->_ranges.resize(1);
        happiness->_ranges[0]._range = {0.0f, 1.0f};
        happyGo.SetActive(true);
        Step();
    }

    // A straight belt of `length` along x from the origin.
    ModelFoodConveyor& MakeBelt(int32_t slots, float length, bool withBatch = true) {
        engine::GameObject& go = Create("Belt");
        // The slot count, the spline and the feeder must be in place before the belt is switched
        // on.
        go.SetActive(false);
        auto& belt = go.AddComponent<ModelFoodConveyor>();
        belt.slotsAmount = slots;
        engine::GameObject& splineGo = Create("Spline");
        splineGo.transform().SetParent(&go.transform());
        auto& spline = splineGo.AddComponent<engine::SplineContainer>();
        engine::BezierKnot a, b;
        b.position = glm::vec3(length, 0, 0);
        // Handles a third of the length long put the control points at 0, L/3, 2L/3 and L, which
        // makes the position along the curve grow evenly. For a length of 16 they lie at 0, 5.33,
        // 10.67 and 16.
        a.tangentOut = glm::vec3(length / 3, 0, 0);
        b.tangentIn = glm::vec3(-length / 3, 0, 0);
        spline.SetKnots({a, b});
        // Without a feeder nothing reaches the belt by itself, and a test can place dishes in the
        // slots by hand.
        if (withBatch) belt.batches.emplace_back(&MakeBatch({burger}, 10, glm::vec3(0, 0, -5)));
        go.SetActive(true);
        return belt;
    }

    // A null belt will do for tests that only count or fill seats. The box sits on an object of
    // its own, so its centre can be moved without moving the seat.
    ModelFoodConveyorSeat& MakeSeat(ModelFoodConveyor* belt, glm::vec3 boxCenter = glm::vec3(0.0f),
                                    glm::vec3 boxSize = glm::vec3(1.0f)) {
        engine::GameObject& go = Create("Seat");
        go.SetActive(false);
        auto& seat = go.AddComponent<ModelFoodConveyorSeat>();
        seat.conveyor = belt;
        engine::GameObject& boxGo = Create("Box");
        boxGo.transform().SetPosition(boxCenter);
        auto& box = boxGo.AddComponent<engine::BoxCollider>();
        box.size = boxSize;
        box.isTrigger = true;
        seat.hitbox = &box;
        engine::GameObject& food = Create("Food");
        food.transform().SetPosition(glm::vec3(0, 1, 2));
        seat.foodAnchor = &food.transform();
        seat.seatAnchor = &go.transform();
        go.SetActive(true);
        return seat;
    }

    // This is the template's own component, not an instance. Customers are spawned from it through
    // the pool, and Init is handed the same template.
    ModelCustomerFoodConveyor& Template() {
        return *engine().content()->FindTemplate("ConveyorCustomer")->GetComponent<ModelCustomerFoodConveyor>();
    }

    // The fields are set after the component is added to an active object, so no frame may run in
    // between. No noise keeps the cooldown at exactly one second; tests that want the seats filled
    // within a few frames set it to 0.
    ServiceCustomerFoodConveyorSpawner& MakeSpawner(int32_t queue) {
        engine::GameObject& go = Create("Spawner");
        auto& spawner = go.AddComponent<ServiceCustomerFoodConveyorSpawner>();
        spawner.queueLength = queue;
        spawner.prefab = &Template();
        spawner.timer.minCooldown = 1.0f;
        spawner.timer.noiseSpread = 0.0f;
        return spawner;
    }

    FoodConveyorCustomerSpawnPoint& MakePoint() {
        engine::GameObject& go = Create("Point");
        go.transform().SetPosition(glm::vec3(0, 0, 10));
        return go.AddComponent<FoodConveyorCustomerSpawnPoint>();
    }

    ServiceCustomersHappiness* happiness = nullptr;
};

TEST_F(FoodConveyorTest, TheLimitFollowsHappinessAndTheCounterAddsSeatsAndQueue) {
    for (int i = 0; i < 4; ++i) MakeSeat(nullptr);
    auto& spawner = MakeSpawner(10);
    happiness->GlobalHappiness.SetValue(0.5f);
    // 4 seats and a queue of 10 make 14. Happiness 0.5 allows half of them, 7, and happiness 0
    // falls back to the floor of 2.
    EXPECT_EQ(spawner.MaxCustomersForView(), 14);
    EXPECT_EQ(spawner.MaxCustomers(), 7);
    happiness->GlobalHappiness.SetValue(0.0f);
    EXPECT_EQ(spawner.MaxCustomers(), 2);

    // Amount rows: the row of the seat count, clamped to the table.
    EXPECT_EQ(spawner.Row(4).min, 3);
    EXPECT_EQ(spawner.Row(4).max, 5);
    // With three rows, a count of 5 lies past the end and reads the last row, while 0 reads the
    // first.
    spawner.amountData = {{1, 2}, {2, 3}, {7, 9}};
    MakeSeat(nullptr);
    EXPECT_EQ(spawner.Row(5).min, 7);
    EXPECT_EQ(spawner.Row(0).min, 1);
}

TEST_F(FoodConveyorTest, TheCounterReadsSeatedCustomersAgainstSeatsAndQueue) {
    std::vector<ModelFoodConveyorSeat*> seats;
    for (int i = 0; i < 4; ++i) seats.push_back(&MakeSeat(nullptr));
    auto& spawner = MakeSpawner(2);
    // No cooldown, so ten frames are more than enough for three customers, and the spare frames
    // show that the limit holds.
    spawner.timer.minCooldown = 0.0f;
    MakePoint();
    happiness->GlobalHappiness.SetValue(0.5f);  // limit max(2, ceil(0.5 * 6)) = 3
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(spawner.CurrentCustomers(), 3);
    // The second number is the 4 seats plus the queue of 2, not the happiness limit of 3.
    EXPECT_EQ(Modules::Customers::CustomerCounterUtil::BuildCounterString(), "3 / 6");
    int owned = 0;
    // A seat stops being ready as soon as a customer is assigned to it, so customers still on
    // their way count here too.
    for (auto* seat : seats) owned += seat->Ready() ? 0 : 1;
    EXPECT_EQ(owned, 3);
    // The default row gives 3 or 4 dishes.
    for (const auto& c : ModelCustomerFoodConveyor::Set().Items()) {
        // The row reads 3 to 5, and its upper end is not drawn.
        EXPECT_GE(c.Get()->OrderAmount.Value(), 3);
        EXPECT_LE(c.Get()->OrderAmount.Value(), 4);
    }
}

TEST_F(FoodConveyorTest, TheCounterAddsTheAmbientVisitorsAndTheirMaximum) {
    std::vector<ModelFoodConveyorSeat*> seats;
    for (int i = 0; i < 4; ++i) seats.push_back(&MakeSeat(nullptr));
    auto& spawner = MakeSpawner(2);
    spawner.timer.minCooldown = 0.0f;
    MakePoint();
    happiness->GlobalHappiness.SetValue(0.5f);  // 3 belt customers
    for (int i = 0; i < 10; ++i) Step();
    ASSERT_EQ(spawner.CurrentCustomers(), 3);
    auto& visitors = Create("Visitors").AddComponent<Modules::VisualNpc::ServiceVisualNpc>();
    visitors.CurrentSettings.SetValue(Modules::VisualNpc::SpawnNpcSettings{});  // at most 8
    // The maximum adds up as 4 seats, 2 in the queue and 8 visitors. No visitor is registered yet,
    // so the first number is still the 3 belt customers.
    EXPECT_EQ(Modules::Customers::CustomerCounterUtil::BuildCounterString(), "3 / 14");
    for (int i = 0; i < 2; ++i) visitors.Register(Create("Visitor").AddComponent<Modules::VisualNpc::ModelVisualNpc>());
    EXPECT_EQ(Modules::Customers::CustomerCounterUtil::BuildCounterString(), "5 / 14");
}

TEST_F(FoodConveyorTest, TheBeltFeedsThePassingSlotOnceAndSeatsTakeTheLowestSlotFirst) {
    auto& belt = MakeBelt(8, 16.0f);
    // The step is the spline length divided by the slots: 16 / 8 = 2 units between neighbours.
    EXPECT_FLOAT_EQ(belt.Step, 2.0f);
    ASSERT_TRUE(belt.IsRunning());
    StepSeconds(3.0);
    EXPECT_EQ(belt.FeedingSlot(), 1);

    // An empty feeder gives nothing; a full slot takes nothing.
    for (auto& slot : belt.Content) EXPECT_EQ(slot.Get(), nullptr);
    VMStackableBatchMulti& feeder = *belt.batches[0].Get();
    feeder.Append(Spawn(burger));
    feeder.Append(Spawn(burger));
    Land();
    Step();
    const int slot = belt.FeedingSlot();
    ASSERT_NE(belt.Content[static_cast<size_t>(slot)].Get(), nullptr);
    EXPECT_EQ(feeder.Amount.Value(), 1);  // the slot was still the same next frame
    // A known offset for the seat check, instead of wherever the belt had got to.
    belt.Offset = 0.0f;

    // Two dishes in one box: slot 0 goes first.
    belt.Content.assign(8, {});
    VMStackable& a = Spawn(burger, glm::vec3(1, 0, 0));
    VMStackable& b = Spawn(burger, glm::vec3(1.2f, 0, 0));
    // Slot 5 is filled before slot 0, so the order of filling cannot explain which dish is taken.
    belt.Content[5] = &b;
    belt.Content[0] = &a;
    VMStackable* dish = nullptr;
    // The box reaches from 0 to 2 along x, so the dishes at 1 and 1.2 both lie inside it.
    ASSERT_TRUE(belt.TickSeat(engine::Bounds(glm::vec3(1, 0, 0), glm::vec3(2.0f)), dish));
    EXPECT_EQ(dish, &a);
    EXPECT_EQ(belt.Content[0].Get(), nullptr);
    // The dish variable still holds the first dish here; a miss has to clear it, not just return
    // false.
    EXPECT_FALSE(belt.TickSeat(engine::Bounds(glm::vec3(50, 0, 0), glm::vec3(1.0f)), dish));
    EXPECT_EQ(dish, nullptr);
}

TEST_F(FoodConveyorTest, ABeltWithoutSlotsOrSplineLengthStaysStill) {
    // The step would be 16 divided by 0 slots, so such a belt must not run at all.
    auto& none = MakeBelt(0, 16.0f);
    EXPECT_FALSE(none.IsRunning());
    // Both knots fall on the origin, which leaves no way to travel.
    auto& flat = MakeBelt(4, 0.0f);
    EXPECT_FALSE(flat.IsRunning());
    Step(3);
    EXPECT_FLOAT_EQ(flat.Offset, 0.0f);
}

TEST_F(FoodConveyorTest, AWholeVisitPaysItsBillAppliesHappinessOnceAndFreesTheSeat) {
    auto& belt = MakeBelt(8, 16.0f, false);
    // The box is large enough to hold any dish on this belt, so only the customer's waiting time
    // decides when it eats.
    auto& seat = MakeSeat(&belt, glm::vec3(0.0f), glm::vec3(100.0f));
    seat.eatSeconds = 1.0f;
    auto& point = MakePoint();
    ModelCustomerFoodConveyor& customer = Core::Pooling::PoolingExt::SpawnPoolable(Template());
    int applied = 0;
    // The listener is a member function, so it needs an object to live on. It points at the local
    // count, which is why it is removed at the end: the customer's object goes back to its pool
    // and outlives this frame of the stack.
    struct Counter {
        int* n;
        void Hit() { ++*n; }
    } counter{&applied};
    customer.ApplyHappinessCommand.AddListener<&Counter::Hit>(&counter);
    customer.Init(Template(), point, seat, 2);
    // Init claims the seat at once, before the customer sits, so nobody else can be sent to it
    // meanwhile. Busy comes only with sitting down.
    EXPECT_FALSE(seat.Ready());
    Step();  // no agent: it sits at once
    EXPECT_TRUE(customer.IsSitting.Value());
    EXPECT_TRUE(seat.IsBusy.Value());
    EXPECT_TRUE(customer.OrderVisible.Value());

    for (int dish = 0; dish < 2; ++dish) {
        belt.Content[static_cast<size_t>(dish)] = &Spawn(burger, glm::vec3(1, 0, 0));
        // 6.9 s and then 0.2 s more bracket the 7 s wait from both sides.
        StepSeconds(6.9);
        EXPECT_FALSE(seat.IsEating()) << "the wait after seating or a dish is 7 s";
        StepSeconds(0.2);
        ASSERT_TRUE(seat.IsEating());
        // The cap of 120 frames is twice the one-second meal; a meal that never ends fails the
        // next check instead of hanging the test.
        for (int i = 0; i < 120 && seat.IsEating(); ++i) Step();
        EXPECT_FALSE(seat.IsEating());
    }
    // A fresh burger serves as the price tag: the bill must be the full cost of both dishes.
    EXPECT_EQ(customer.Duty, 2 * Spawn(burger).TotalCost());
    EXPECT_EQ(applied, 1);
    // The order stands at 0 here; one more call must neither take it below 0 nor apply the
    // happiness a second time.
    customer.OnEat();  // after the order is done: nothing
    EXPECT_EQ(customer.OrderAmount.Value(), 0);
    EXPECT_EQ(applied, 1);
    Step(2);
    EXPECT_TRUE(seat.Ready());
    EXPECT_FALSE(seat.IsBusy.Value());
    EXPECT_FALSE(customer.gameObject().activeSelf());
    customer.ApplyHappinessCommand.RemoveListener<&Counter::Hit>(&counter);
}

// A visit cut short frees the seat, whether the customer was walking, waiting or eating and whether
// its object was disabled or it went back to its pool; the next customer eats none of its dishes.
TEST_F(FoodConveyorTest, ACustomerUnloadedBeforeItLeftFreesItsSeat) {
    // The flags build on one another: eating needs a seated customer. The last one chooses between
    // returning through Unload and merely disabling the object.
    struct Case {
        const char* name;
        bool seated, eating, unload;
    };
    const Case cases[] = {
        {"disabled while walking", false, false, false},
        {"disabled while waiting for a dish", true, false, false},
        {"disabled while eating", true, true, false},
        {"unloaded while eating", true, true, true},
    };
    auto& belt = MakeBelt(8, 16.0f, false);
    auto& seat = MakeSeat(&belt, glm::vec3(0.0f), glm::vec3(100.0f));
    // Far longer than any case runs, so a meal is ended by the interruption and never by
    // finishing.
    seat.eatSeconds = 100.0f;
    auto& point = MakePoint();
    // All cases share one seat and one belt, so a seat left locked by one case would also upset
    // those after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelCustomerFoodConveyor& customer = Core::Pooling::PoolingExt::SpawnPoolable(Template());
        customer.Init(Template(), point, seat, 2);
        VMStackable* dish = nullptr;
        if (c.seated) {
            Step();  // no agent: it sits at once
            ASSERT_TRUE(seat.IsBusy.Value());
        }
        if (c.eating) {
            dish = &Spawn(burger, glm::vec3(1, 0, 0));
            belt.Content[0] = dish;
            // Just past the 7 s wait, so the dish has been taken and the meal has begun.
            StepSeconds(7.1);
            ASSERT_TRUE(seat.IsEating());
        }
        if (c.unload) customer.Unload();
        else customer.gameObject().SetActive(false);
        // No frame runs between the interruption and these checks: the release has to happen
        // within the disabling or unloading itself.
        EXPECT_TRUE(seat.Ready());
        EXPECT_FALSE(seat.IsBusy.Value());
        EXPECT_FALSE(seat.IsEating());
        EXPECT_FLOAT_EQ(seat.EatProgress.Value(), 0.0f);
        if (dish) {
            EXPECT_FALSE(dish->gameObject().activeSelf()) << "the dish goes back to its pool";
        }
        EXPECT_FALSE(customer.IsSitting.Value());
        EXPECT_FALSE(customer.OrderVisible.Value());
        EXPECT_EQ(customer.CurrentPhase(), ModelCustomerFoodConveyor::Phase::Idle);
        // Two more frames would bring out an update of the gone customer that claims the seat
        // again.
        Step(2);
        EXPECT_TRUE(seat.Ready()) << "nothing locks it again";
    }

    // The belt is left without a dish, so a meal or a bill on this customer could only come from
    // the visits before it.
    ModelCustomerFoodConveyor& next = Core::Pooling::PoolingExt::SpawnPoolable(Template());
    next.Init(Template(), point, seat, 1);
    Step();
    EXPECT_TRUE(next.IsSitting.Value());
    EXPECT_TRUE(seat.IsBusy.Value());
    EXPECT_FALSE(seat.IsEating());
    EXPECT_EQ(next.Duty, 0);
}

}  // namespace
}  // namespace food_conveyor_test
