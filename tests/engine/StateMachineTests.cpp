/*
 * Tests a state machine whose states act on an actor, here a robot with a journal. The lettered
 * states write a line to the journal on entry, run and exit, so a test compares whole sequences
 * and catches a wrong order as well as a missing step. The machine tells states apart by their C++
 * type, which is why they are registered up front and named as template arguments afterwards. The
 * transition tests add conditions that Run() checks before it runs the current state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/State.h"
#include "engine/StateMachine.h"
#include "support/EngineFixture.h"

using engine::StateMachine;

namespace {

// The actor the states work for; the journal records every step in order.
struct Robot : engine::Behaviour {
    std::vector<std::string> journal;
    bool manual = false;
    bool booster = false;
    StateMachine machine;
};

// The letter makes each instantiation a type of its own, so A, B and C can be registered side by
// side while sharing this code.
template <char Name>
struct Logged : engine::State<Robot> {
    using engine::State<Robot>::State;
    std::string Tag(const char* step) const { return std::string(1, Name) + "." + step; }
    void OnEnter() override { Initializer().journal.push_back(Tag("enter")); }
    void OnRun() override { Initializer().journal.push_back(Tag("run")); }
    void OnExit() override { Initializer().journal.push_back(Tag("exit")); }
};
using A = Logged<'A'>;
using B = Logged<'B'>;
using C = Logged<'C'>;

// Hands over to B from its own entry step, as a result screen does.
struct Relay : engine::State<Robot> {
    using engine::State<Robot>::State;
    void OnEnter() override {
        Initializer().journal.push_back("Relay.enter");
        // The nested change is complete when it returns: Relay.exit and B.enter are already in the
        // journal before Relay.enter.after is written, and B is current.
        Initializer().machine.SetState<B>();
        Initializer().journal.push_back("Relay.enter.after");
    }
    void OnExit() override { Initializer().journal.push_back("Relay.exit"); }
};

struct ExitSetter : engine::State<Robot> {
    using engine::State<Robot>::State;
    // While set, the exit step asks for another state, which the machine refuses; the test clears
    // it to let the state be left.
    bool armed = true;
    void OnExit() override {
        if (armed) Initializer().machine.SetState<C>();
    }
};

struct Unregistered : engine::StateBase {};

class StateMachineTest : public EngineTest {
protected:
    // The robot has to exist first, because the states are built with a reference to it.
    StateMachineTest() : robot(Create("robot").AddComponent<Robot>()) {
        robot.machine.AddStates(std::make_unique<A>(robot), std::make_unique<B>(robot), std::make_unique<C>(robot),
                                std::make_unique<Relay>(robot), std::make_unique<ExitSetter>(robot));
    }
    using Journal = std::vector<std::string>;
    Robot& robot;
    StateMachine& machine() { return robot.machine; }
};

TEST_F(StateMachineTest, SetStateExitsTheCurrentStateThenEntersTheNewOneAndIgnoresTheSameType) {
    machine().SetState<A>();
    machine().SetState<B>();
    machine().SetState<B>();  // same type: nothing happens
    EXPECT_EQ(robot.journal, (Journal{"A.enter", "A.exit", "B.enter"}));
    EXPECT_TRUE(machine().IsCurrent<B>());
    EXPECT_EQ(machine().currentState(), &machine().GetState<B>());
}

TEST_F(StateMachineTest, AStateMaySetAnotherFromItsOwnEntryStep) {
    machine().SetState<A>();
    machine().SetState<Relay>();
    machine().Run();
    EXPECT_EQ(robot.journal, (Journal{"A.enter", "A.exit", "Relay.enter", "Relay.exit", "B.enter",
                                      "Relay.enter.after", "B.run"}));
    EXPECT_TRUE(machine().IsCurrent<B>());
}

TEST_F(StateMachineTest, SettingAStateWhileTheCurrentOneExitsIsRefused) {
    machine().SetState<ExitSetter>();
    // The exit step's own request for C throws, and the error reaches this caller before A is
    // entered.
    EXPECT_THROW(machine().SetState<A>(), std::logic_error);
    EXPECT_TRUE(machine().IsCurrent<ExitSetter>());
    // The failed change leaves the machine usable.
    machine().GetState<ExitSetter>().armed = false;
    machine().SetState<A>();
    EXPECT_EQ(robot.journal, (Journal{"A.enter"}));
}

TEST_F(StateMachineTest, UnregisteredStatesAreNamedInTheError) {
    // Turns the outcome into text so that the four calls can be compared with one message; an
    // exception of another type escapes and fails the test.
    auto message = [](auto&& f) {
        try {
            f();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const std::string expected = "You didn't add the <Unregistered> state!";
    EXPECT_EQ(message([&] { machine().SetState<Unregistered>(); }), expected);
    EXPECT_EQ(message([&] { machine().GetState<Unregistered>(); }), expected);
    // The missing target is reported when the transition is added, not when its condition first
    // holds.
    EXPECT_EQ(message([&] { machine().AddTransition<A, Unregistered>([] { return true; }); }), expected);
    EXPECT_EQ(message([&] { machine().AddAnyTransition<Unregistered>([] { return true; }); }), expected);
    EXPECT_EQ(machine().currentState(), nullptr);
    EXPECT_THROW(machine().AddState(std::make_unique<A>(robot)), std::invalid_argument);  // twice
}

// The cleaner robot's table: from any state to C while manual; A -> B while boosted; B -> A
// when not; C -> A when no longer manual.
class StateMachineTransitionTest : public StateMachineTest {
protected:
    StateMachineTransitionTest() {
        // Conditions capture this Ref by value, so they stay valid after the constructor returns.
        engine::Ref<Robot> self(robot);
        machine().AddAnyTransition<C>([self] { return self->manual; });
        machine().AddTransition<A, B>([self] { return self->booster; });
        machine().AddTransition<B, A>([self] { return !self->booster; });
        machine().AddTransition<C, A>([self] { return !self->manual; });
        machine().SetState<A>();
        robot.journal.clear();
    }
};

TEST_F(StateMachineTransitionTest, EachRunTakesTheFirstHoldingTransitionThenRunsTheCurrentState) {
    // One Run(): the flags set before it and the lines it alone must add. In the second case A ->
    // B holds, so A is left, B entered and B run within the same call.
    struct Case {
        bool manual, booster;
        Journal journal;
    };
    const std::vector<Case> timeline = {
        {false, false, {"A.run"}},
        {false, true, {"A.exit", "B.enter", "B.run"}},
        {false, true, {"B.run"}},
        // Manual wins over everything: the transition from any state is tested first.
        {true, true, {"B.exit", "C.enter", "C.run"}},
        // Any -> C holds again and targets the current state: nothing changes, and C -> A,
        // which would hold too once manual ends, is not tested.
        {true, false, {"C.run"}},
        {false, false, {"C.exit", "A.enter", "A.run"}},
    };
    for (size_t i = 0; i < timeline.size(); ++i) {
        robot.journal.clear();
        robot.manual = timeline[i].manual;
        robot.booster = timeline[i].booster;
        machine().Run();
        EXPECT_EQ(robot.journal, timeline[i].journal) << "run " << i;
    }
}

TEST_F(StateMachineTransitionTest, TransitionsInInsertionOrderAndOnlyWhenEnabled) {
    int tested = 0;
    // The comma expression counts the test and then answers true. With both flags off, the
    // fixture's own transitions don't hold, so this one decides.
    machine().AddTransition<A, C>([&] { return ++tested, true; });
    machine().AddTransition<A, B>([&] { return ++tested, true; });  // after the one above: never reached
    machine().SetTransitionsEnabled(false);
    machine().Run();
    EXPECT_EQ(tested, 0);
    EXPECT_EQ(robot.journal, (Journal{"A.run"}));
    machine().SetTransitionsEnabled(true);
    robot.journal.clear();
    machine().Run();
    // One test, not two: the search stops at the first condition that holds.
    EXPECT_EQ(tested, 1);
    EXPECT_EQ(robot.journal, (Journal{"A.exit", "C.enter", "C.run"}));
}

TEST_F(StateMachineTest, AStepOfADestroyedActorFailsInsteadOfTouchingIt) {
    // A machine outside the actor, since the robot's own member would be gone together with the
    // robot.
    StateMachine detached;
    auto& other = Create("other").AddComponent<Robot>();
    detached.AddStates(std::make_unique<A>(other));
    detached.SetState<A>();
    engine().DestroyImmediate(&other.gameObject());
    EXPECT_THROW(detached.Run(), engine::MissingReferenceError);
}

}  // namespace
