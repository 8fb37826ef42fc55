// Sources on their cooldowns and the delivery car's cycle on the fixed step.
#include <string>

#include "engine/ContentError.h"

#include "Modules/StackableSource/ComponentStackableSource.h"
#include "Modules/StackableSource/ModelDeliveryCar.h"
#include "StackingFixture.h"

namespace stacking_test {
namespace {

using Modules::StackableSource::ComponentStackableSource;
using Modules::StackableSource::ModelDeliveryCar;

// Builds sources whose timing is exact, so the tests can count items against seconds.
class SourceTest : public StackingTest {
protected:
    // A source whose cooldown is exactly `seconds` after each spawn, with capacity 3.
    ComponentStackableSource& MakeSource(float seconds, bool capacityByNode = true) {
        engine::GameObject& go = Create("Source");
        // The object stays inactive while its components are added and filled in, so the source
        // first wakes with its batch, capacity and cooldown already set.
        go.SetActive(false);
        auto& batch = go.AddComponent<VMStackableBatchMulti>();
        batch.allowed.emplace_back(burger);
        auto& source = go.AddComponent<ComponentStackableSource>();
        // Left out when capacityByNode is false, so the table has a row but no node to choose it
        // by.
        if (capacityByNode) source.channelCapacity.node = capNode;
        source.channelCapacity.levels = {3};
        source.channelCooldown.node = capNode;
        // The table starts with a single row, which is then filled in place. A spread of zero
        // takes the randomness out of the cooldown.
        source.channelCooldown.levels.resize(1);
        source.channelCooldown.levels[0].minCooldown = seconds;
        source.channelCooldown.levels[0].noiseSpread = 0;
        go.SetActive(true);
        return source;
    }
};

TEST_F(SourceTest, AMutedCooldownIsFrozenAndAFullBatchsKeepsRunning) {
    ComponentStackableSource& source = MakeSource(1.0f);
    VMStackableBatchMulti& batch = source.Batch();
    EXPECT_EQ(batch.Capacity.Value(), 3);
    Step();
    EXPECT_EQ(batch.Amount.Value(), 1) << "a new cooldown lets the first item out at once";
    source.Muted = true;
    StepSeconds(2);
    EXPECT_EQ(batch.Amount.Value(), 1);
    EXPECT_GT(source.Timer()->Timer, 0.9f) << "frozen while muted";
    source.Muted = false;
    // Two more items at one second each take the batch from 1 to 3, and the extra 0.1 s covers
    // frame rounding.
    StepSeconds(2.1);
    EXPECT_EQ(batch.Amount.Value(), 3) << "full";
    // The third item came about 0.1 s before this wait, so its one-second timer ends near 1 - 1.6
    // = -0.6, below zero as checked below.
    StepSeconds(1.5);
    EXPECT_EQ(batch.Amount.Value(), 3) << "a full batch takes no more";
    EXPECT_LT(source.Timer()->Timer, 0.0f) << "its cooldown ran on";
    VMStackable* taken = nullptr;
    ASSERT_TRUE(batch.TryPop(taken));
    taken->Remove();
    Step();
    EXPECT_EQ(batch.Amount.Value(), 3) << "the timer had run out: the next item comes at once";
}

TEST_F(SourceTest, ACapacityTableWithoutANodeGivesItsFirstRow) {
    ComponentStackableSource& source = MakeSource(0.1f, false);
    VMStackableBatchMulti& batch = source.Batch();
    EXPECT_EQ(batch.Capacity.Value(), 3);
    // At 0.1 s per item the batch needs well under a second to reach 3, so the wait also shows
    // that it stops there.
    StepSeconds(1);
    EXPECT_EQ(batch.Amount.Value(), 3) << "it fills up like a source on a node";
}

// Adds a delivery car on the same node and source, with a truck whose local position shows where
// it is in the cycle.
class DeliveryCarTest : public SourceTest {
protected:
    // The car is wired up while inactive, like the source. A spread of zero starts the cycle
    // without a random delay, which the tests with exact times depend on.
    ModelDeliveryCar& MakeCar(ComponentStackableSource& source, float spread = 0) {
        engine::GameObject& go = Create("Delivery");
        go.SetActive(false);
        engine::GameObject& truck = Create("Truck");
        truck.transform().SetParent(&go.transform(), false);
        auto& car = go.AddComponent<ModelDeliveryCar>();
        car.node = capNode;
        car.source = &source;
        car.car = &truck.transform();
        // The truck's local position when it is away; docked is the local origin.
        car.outPos = glm::vec3(0, 0, 10);
        car.initialDelaySpread = spread;
        go.SetActive(true);
        return car;
    }
};

// The node starts at step 0, so the car stays idle and leaves the source to produce unmuted.
TEST_F(DeliveryCarTest, LevelZeroDoesNothing) {
    ComponentStackableSource& source = MakeSource(0.1f);
    ModelDeliveryCar& car = MakeCar(source);
    StepSeconds(3);
    EXPECT_FALSE(car.Running());
    EXPECT_FALSE(source.Muted);
    EXPECT_EQ(car.DeliveryTimerLabel.Value(), "");
}

// The 22 seconds are 5 to drive in, 1 until the truck opens, 10 open, 1 until the gate closes and
// 5 to drive off.
TEST_F(DeliveryCarTest, TheDefaultCycleRunsTwentyTwoSeconds) {
    ComponentStackableSource& source = MakeSource(0.1f);
    ModelDeliveryCar& car = MakeCar(source);
    capNode->SetProgress(1, false);
    EXPECT_TRUE(car.Running());
    EXPECT_TRUE(source.Muted);
    EXPECT_EQ(car.car->localPosition(), glm::vec3(0, 0, 10));
    capNode->SetProgress(2, false);  // later levels change nothing
    Step();
    // Arrival, 5 s: the label counts 5 down to 0 and the truck docks.
    StepSeconds(2.5);
    // About 2.5 s are left and the label shows whole seconds rounded down, hence 2.
    EXPECT_EQ(car.DeliveryTimerLabel.Value(), "2");
    EXPECT_FALSE(car.GateOpen.Value());
    StepSeconds(2.6);
    EXPECT_EQ(car.DeliveryTimerLabel.Value(), "0");
    EXPECT_FLOAT_EQ(car.DeliveryTimerFill.Value(), 0.0f);
    EXPECT_TRUE(car.GateOpen.Value());
    EXPECT_FALSE(car.TruckOpen.Value());
    EXPECT_TRUE(source.Muted);
    EXPECT_NEAR(glm::length(car.car->localPosition()), 0.0f, 1e-5f);
    StepSeconds(1);
    EXPECT_TRUE(car.TruckOpen.Value());
    EXPECT_FALSE(source.Muted) << "producing between truck open and close";
    // Brings the cycle to about 15.1 s, just short of the truck closing at 16 s; the 1.05 s after
    // it steps past that point.
    StepSeconds(9);
    EXPECT_FALSE(source.Muted);
    EXPECT_EQ(source.Batch().Amount.Value(), 3);
    StepSeconds(1.05);
    EXPECT_FALSE(car.TruckOpen.Value());
    EXPECT_TRUE(source.Muted);
    EXPECT_TRUE(car.GateOpen.Value());
    // Steps singly to stop on the very frame the gate closes, so the departure values below are
    // read at its start. The limit of 120 frames keeps the loop finite if the gate stays open.
    for (int i = 0; i < 120 && car.GateOpen.Value(); ++i) Step();
    EXPECT_FALSE(car.GateOpen.Value()) << "the gate closes a second after the truck";
    // Departure: 10 and fill 1 at its start, 5 and fill 0.5 when away, then the next arrival.
    EXPECT_EQ(car.DeliveryTimerLabel.Value(), "10");
    EXPECT_FLOAT_EQ(car.DeliveryTimerFill.Value(), 1.0f);
    StepSeconds(2.5);
    EXPECT_EQ(car.DeliveryTimerLabel.Value(), "7");
    // The fill is the time left over the 10 s of departure and arrival together: 7.5 / 10 = 0.75.
    EXPECT_NEAR(car.DeliveryTimerFill.Value(), 0.75f, 0.01f);
    // Together with the 2.5 s before, 5.02 s have passed, so about 4.98 s are left, which rounds
    // down to 4.
    StepSeconds(2.52);
    EXPECT_EQ(car.DeliveryTimerLabel.Value(), "4") << "the next arrival counts on from 5";
    EXPECT_NEAR(car.DeliveryTimerFill.Value(), 0.5f, 0.01f);
    EXPECT_NEAR(glm::distance(car.car->localPosition(), glm::vec3(0, 0, 10)), 0.0f, 0.1f);
    EXPECT_TRUE(source.Muted);
}

TEST_F(DeliveryCarTest, ANodeAlreadyAtTwoStartsAfterTheInitialDelay) {
    capNode->SetProgress(2, false);
    ComponentStackableSource& source = MakeSource(0.1f);
    ModelDeliveryCar& car = MakeCar(source, 5);
    EXPECT_TRUE(car.Running());
    EXPECT_TRUE(source.Muted);
    // The truck opens between 6 s (no delay) and 11 s (the full 5 s delay) and stays open for 10
    // s, so at 11.2 s it is open whatever delay was drawn.
    StepSeconds(5.1 + 5 + 1.1);
    EXPECT_TRUE(car.TruckOpen.Value()) << "docked and open after at most 5 s of delay and the drive in";
}

TEST_F(DeliveryCarTest, AShortDriveOrNoSourceIsAContentError) {
    ComponentStackableSource& source = MakeSource(0.1f);
    engine::GameObject& go = Create("Delivery");
    go.SetActive(false);
    auto& car = go.AddComponent<ModelDeliveryCar>();
    car.source = &source;
    car.moveDuration = 0;
    go.SetActive(true);
    // The log is filtered by the field's path, so the test shows which field was refused and that
    // it was reported exactly once.
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "/fields/moveDuration"), 1);
    EXPECT_FALSE(car.Running());
    engine::GameObject& other = Create("Delivery");
    other.SetActive(false);
    // The drive time keeps its default here, so the missing source is what gets reported.
    other.AddComponent<ModelDeliveryCar>();
    other.SetActive(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "/fields/source"), 1);
}

}  // namespace
}  // namespace stacking_test
