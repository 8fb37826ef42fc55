// Self-service machines as timelines: loading, the service's change of the items, unloading
// and the stop after a marked service.
#include <gtest/gtest.h>

#include "Modules/SelfServiceMachine/ModelSelfServiceMachine.h"
#include "Modules/SelfServiceMachine/SelfServiceMachineResumeTrigger.h"
#include "Modules/SelfServiceMachine/ServiceSelfMachines.h"
#include "Modules/Stacking/StackingFixture.h"

namespace machine_test {
namespace {

using Modules::SelfServiceMachine::ModelSelfServiceMachine;
using Modules::SelfServiceMachine::SelfMachineType;
using Modules::SelfServiceMachine::SelfServiceMachineResumeTrigger;
using Modules::SelfServiceMachine::ServiceSelfMachines;
using Modules::TriggerSystem::SignalTrigger;
using Modules::TriggerSystem::TriggerState;
using stacking_test::VMStack;
using stacking_test::VMStackable;

// Supplies a ready machine that accepts burgers only, and customers whose stacks can also hold
// fries that it must leave alone. Times in the tests are counted from the call that starts
// loading, service or unloading.
class MachineTest : public stacking_test::StackingTest {
protected:
    // The object is kept inactive until the type, the accepted items, the items point and the
    // resume zone are in place, so that the machine is activated with its parts already below it.
    // The name matters to the test that looks for it in the log.
    ModelSelfServiceMachine& MakeMachine(SelfMachineType type, const char* name = "Washer") {
        engine::GameObject& go = Create(name);
        go.SetActive(false);
        go.transform().SetPosition(glm::vec3(3, 0, 0));
        auto& machine = go.AddComponent<ModelSelfServiceMachine>();
        machine._type = type;
        machine._targetStackables = {burger};
        engine::GameObject& point = Create("Items");
        point.transform().SetParent(&go.transform(), false);
        machine._itemsPoint = &point.transform();
        engine::GameObject& zone = Create("Resume");
        zone.transform().SetParent(&go.transform(), false);
        zone.AddComponent<SelfServiceMachineResumeTrigger>();
        go.SetActive(true);
        return machine;
    }
    VMStack& Carrying(int burgers, bool friesToo = true) {
        VMStack& stack = MakeStack();
        // The fries go on first, so the burgers are added after them and the machine has to pick
        // its own items out of a mixed stack.
        if (friesToo) stack.Append(Spawn(fries));  // not for this machine
        for (int i = 0; i < burgers; ++i) stack.Append(Spawn(burger));
        // Lets the appended items finish their flight, so tests start from a settled stack.
        Land();
        return stack;
    }
    // Seconds (of 1/60 s frames) until the condition holds; -1 when not within `limit`.
    template <class F>
    double SecondsUntil(F&& condition, double limit = 10.0) {
        // The condition is checked before the first step, so one that already holds gives 0. The
        // result counts from this call, not from the start of the timeline: 24 frames give 0.4.
        // The -1 on a timeout makes a check for at least 0 fail.
        for (int i = 0; i <= static_cast<int>(limit * 60); ++i) {
            if (condition()) return i / 60.0;
            Step();
        }
        return -1.0;
    }
};

// The flights start at 0, 0.1 and 0.2 s and take 0.3 s each, so the last one lands at 0.5 s. An
// item leaves the stack's count when its flight starts, not when it lands.
TEST_F(MachineTest, ThreeItemsFlyInATenthApartAndAreLoadedAtHalfASecond) {
    auto& machine = MakeMachine(SelfMachineType::Washing);
    VMStack& stack = Carrying(3, false);
    ASSERT_EQ(stack.CountAny(machine.TargetStackables()), 3);
    machine.LoadStack(stack, 0.3f, 0.1f);
    EXPECT_EQ(stack.CountAny(machine.TargetStackables()), 2) << "the first flight starts at once";
    StepSeconds(0.09);
    EXPECT_EQ(stack.CountAny(machine.TargetStackables()), 2);
    StepSeconds(0.02);
    EXPECT_EQ(stack.CountAny(machine.TargetStackables()), 1);
    // About 0.11 s have passed already, which leaves roughly 0.39 s to wait. The tolerance of 0.04
    // covers the rounding to whole frames.
    const double loaded = SecondsUntil([&] { return machine.IsStackLoaded.Value(); });
    EXPECT_NEAR(loaded, 0.4, 0.04) << "0.5 s after loading began";

    EXPECT_EQ(machine.ItemsCount.Value(), 3);
    EXPECT_EQ(stack.CountAny(machine.TargetStackables()), 0);
}

TEST_F(MachineTest, WithNothingToLoadLoadingIsDoneAtOnce) {
    auto& machine = MakeMachine(SelfMachineType::Washing);
    VMStack& stack = Carrying(0);
    // No frame is run after this call, so the loaded flag has to be set within it. A customer
    // without matching items would otherwise hold up the machine.
    machine.LoadStack(stack, 0.3f, 0.1f);
    EXPECT_TRUE(machine.IsStackLoaded.Value());
    EXPECT_EQ(machine.ItemsCount.Value(), 0);
    EXPECT_NE(stack.TopItem(), nullptr) << "the fries stay with the customer";
}

TEST_F(MachineTest, AnItemStillFlyingInIsWaitedForAndLoaded) {
    auto& machine = MakeMachine(SelfMachineType::Washing);
    VMStack& stack = MakeStack();
    // The item is spawned six metres away and deliberately not landed, so it is still on its way
    // to the stack when loading is requested. Loading must wait for it instead of taking the stack
    // for empty.
    stack.Append(Spawn(burger, glm::vec3(0, 0, 6)));
    machine.LoadStack(stack, 0.3f, 0.1f);
    EXPECT_FALSE(machine.IsStackLoaded.Value());
    EXPECT_GE(SecondsUntil([&] { return machine.IsStackLoaded.Value(); }), 0.0);
    EXPECT_EQ(machine.ItemsCount.Value(), 1);
}

// One machine type and the values expected in Upgrade1 to Upgrade4, in that order, after the
// service.
struct ChangeCase {
    SelfMachineType type;
    float channels[4];
};

TEST_F(MachineTest, TheServiceChangesTheItemsAtTwoAndAHalfSeconds) {
    const ChangeCase cases[] = {
        {SelfMachineType::Washing, {1, 1, 1, 0}},
        {SelfMachineType::Ironing, {0, 0, 0, 1}},
        {SelfMachineType::Converting, {0, 0, 0, 0}},  // nothing to convert to: unchanged
    };
    // Each case gets its own machine and customer. An item starts with its channels at 0, so
    // washing must raise the first three and ironing only the fourth.
    for (const ChangeCase& c : cases) {
        auto& machine = MakeMachine(c.type);
        VMStack& stack = Carrying(1);
        machine.LoadStack(stack, 0.3f, 0.1f);
        StepSeconds(0.5);
        ASSERT_TRUE(machine.IsStackLoaded.Value());
        // Kept from before the service, because washing and ironing change the item in place. A
        // conversion replaces it, and then the loaded stack has to be read again.
        VMStackable* item = machine.LoadedStack()[0].Get();
        machine.StartService();
        StepSeconds(2.4);
        EXPECT_FLOAT_EQ(item->Upgrade1.Value(), 0.0f) << "not before 2.5 s";
        // Brings the time since the start to 2.55 s, just past the change. The service itself then
        // runs on for more than 2 s, so changed items do not mean that the machine is done.
        StepSeconds(0.15);
        EXPECT_FLOAT_EQ(item->Upgrade1.Value(), c.channels[0]);
        EXPECT_FLOAT_EQ(item->Upgrade2.Value(), c.channels[1]);
        EXPECT_FLOAT_EQ(item->Upgrade3.Value(), c.channels[2]);
        EXPECT_FLOAT_EQ(item->Upgrade4.Value(), c.channels[3]);
        EXPECT_GT(SecondsUntil([&] { return machine.IsCompleted.Value(); }), 2.0);
        EXPECT_FALSE(machine.InProgress.Value());
    }
}

TEST_F(MachineTest, AnUpgradeDurationPastTheServiceStillChangesTheItems) {
    auto& machine = MakeMachine(SelfMachineType::Washing);
    machine._duration = 1.0f;
    // The change would be due at 2 s, but the service is over after 1 s. The item must still be
    // changed by the time completion is reported, or the customer would get it back untreated.
    machine._upgradeDuration = 2.0f;
    VMStack& stack = Carrying(1);
    machine.LoadStack(stack, 0.3f, 0.1f);
    StepSeconds(0.5);
    VMStackable* item = machine.LoadedStack()[0].Get();
    machine.StartService();
    ASSERT_GE(SecondsUntil([&] { return machine.IsCompleted.Value(); }), 0.0);
    EXPECT_FLOAT_EQ(item->Upgrade1.Value(), 1.0f);
}

TEST_F(MachineTest, ConversionKeepsSkinAndChannels) {
    auto& machine = MakeMachine(SelfMachineType::Converting);
    machine._convertedItem = crate;
    VMStack& stack = MakeStack();
    VMStackable& item = Spawn(burger);
    // Skin 2 and a raised third channel differ from the defaults, so finding them on the new item
    // shows that they were carried over.
    item.Skin.SetValue(2);
    item.Upgrade3.SetValue(1.0f);
    stack.Append(item);
    Land();
    machine.LoadStack(stack, 0.3f, 0.1f);
    StepSeconds(0.5);
    machine.StartService();
    StepSeconds(2.6);
    // The new item takes the place of the old one: there is still a single entry, not the burger
    // plus a crate.
    ASSERT_EQ(machine.LoadedStack().size(), 1u);
    VMStackable* made = machine.LoadedStack()[0].Get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Definition.Get(), crate);
    EXPECT_EQ(made->Skin.Value(), 2);
    EXPECT_FLOAT_EQ(made->Upgrade3.Value(), 1.0f);
    EXPECT_FALSE(made->gameObject().activeSelf()) << "hidden inside";
}

// The items leave at 0, 0.2 and 0.4 s. The checks at 0.19 and 0.21 s sit on both sides of the
// second departure, and by 0.41 s the machine is empty.
TEST_F(MachineTest, UnloadingGivesTheItemsBackAFifthApart) {
    auto& machine = MakeMachine(SelfMachineType::Washing);
    VMStack& stack = Carrying(3, false);
    machine.LoadStack(stack, 0.3f, 0.1f);
    StepSeconds(0.6);
    machine.UnloadStack(stack, 0.2f);
    EXPECT_EQ(machine.ItemsCount.Value(), 2) << "the first comes back at once";
    StepSeconds(0.19);
    EXPECT_EQ(machine.ItemsCount.Value(), 2);
    StepSeconds(0.02);
    EXPECT_EQ(machine.ItemsCount.Value(), 1);
    StepSeconds(0.2);
    EXPECT_TRUE(machine.IsUnloaded());
    // The machine counts as unloaded once the last item has left, while that item is still in the
    // air. The stack is counted only after the landing.
    Land();
    EXPECT_EQ(stack.CountAny(machine.TargetStackables()), 3);
}

TEST_F(MachineTest, AMachineMarkedMidServiceFinishesAndStopsAfterTheUnload) {
    auto& machine = MakeMachine(SelfMachineType::Washing);
    machine._stopCount = 1;
    engine::GameObject& go = Create("Service");
    // This is the only test here that adds this component; the mark checked below depends on the
    // reservation being made while it is present.
    go.AddComponent<ServiceSelfMachines>();
    VMStack& stack = Carrying(1);
    machine.LoadStack(stack, 0.3f, 0.1f);
    StepSeconds(0.5);
    machine.StartService();
    machine.IsReserved.SetValue(true);  // the next customer's reservation marks it
    machine.IsReserved.SetValue(false);
    ASSERT_TRUE(machine.MustBeStopped.Value());
    ASSERT_GE(SecondsUntil([&] { return machine.IsCompleted.Value(); }), 0.0);
    EXPECT_FALSE(machine.IsStopped.Value()) << "a running service is never interrupted";
    machine.UnloadStack(stack, 0.2f);
    // The single item leaves at the call itself, so the machine is empty and the pending stop
    // takes effect without another frame.
    EXPECT_TRUE(machine.IsStopped.Value());
    EXPECT_FALSE(machine.CheckAvailabile());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Washer stopped"));
    auto& zone = *machine.GetComponentInChildren<SelfServiceMachineResumeTrigger>(true);
    zone.ChannelTrigger.Emit(SignalTrigger(nullptr, nullptr, TriggerState::Enter));
    // After the Enter signal the zone gets a Stay signal on every frame. The 182 frames come to
    // about 3.03 s, by which time the machine must have resumed and dropped its mark too, or it
    // would remain due to stop.
    for (int i = 0; i < 182; ++i) {
        Step();
        zone.ChannelTrigger.Emit(SignalTrigger(nullptr, nullptr, TriggerState::Stay));
    }
    EXPECT_FALSE(machine.IsStopped.Value());
    EXPECT_FALSE(machine.MustBeStopped.Value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Washer resumed"));
}

TEST_F(MachineTest, AnItemWhoseStackDiedGoesBackToItsPool) {
    auto& machine = MakeMachine(SelfMachineType::Washing);
    VMStack& stack = Carrying(2);
    machine.LoadStack(stack, 0.3f, 0.1f);
    StepSeconds(0.6);
    VMStackable* second = machine.LoadedStack()[1].Get();
    machine.UnloadStack(stack, 0.2f);
    // The first item has already left; the second is due at 0.2 s, when its stack no longer
    // exists. The machine must still empty itself, since an item kept inside would block it.
    engine().Destroy(&stack.gameObject());
    StepSeconds(0.3);
    EXPECT_TRUE(machine.IsUnloaded());
    EXPECT_FALSE(second->gameObject().activeSelf()) << "pooled";
}

}  // namespace
}  // namespace machine_test
