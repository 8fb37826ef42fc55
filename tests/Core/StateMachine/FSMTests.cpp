#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/StateMachine/AState.h"
#include "Core/StateMachine/FSM.h"
#include "support/EngineFixture.h"

using namespace Core::StateMachine;

namespace {

struct SWorker;

// The actor: its journal records every state step in order.
struct Worker : engine::Behaviour {
    std::vector<std::string> journal;
    std::function<void()> arrived;  // a callback a state sets up
    FSM<Worker, SWorker> fsm;
};

struct SWorker : AState<Worker, SWorker> {
    explicit SWorker(std::string name) : _name(std::move(name)) {}
    virtual void Tick() {}
    void Enter() override { Subject().journal.push_back(_name + ".enter"); }
    void Exit() override { Subject().journal.push_back(_name + ".exit"); }
    Worker* seenSubject = nullptr;

protected:
    std::string _name;
};

struct SIdle : SWorker {
    SIdle() : SWorker("Idle") {}
    void Enter() override {
        SWorker::Enter();
        seenSubject = &Subject();
    }
};
struct SCarry : SWorker {
    SCarry() : SWorker("Carry") {}
};

// Leaves from its own Enter, from a Tick its owner calls and from a callback it set up, and
// goes on using itself afterwards (a freed state would fail under the address sanitizer).
struct SRelay : SWorker {
    SRelay() : SWorker("Relay") {}
    std::string after = "after";
    bool leaveOnEnter = false;
    void Enter() override {
        SWorker::Enter();
        if (leaveOnEnter) {
            ChangeState<SCarry>();
            Note();
            return;
        }
        Subject().arrived = [this] {
            ChangeState<SCarry>();
            Note();
        };
    }
    void Tick() override {
        ChangeState<SIdle>();
        Note();
    }
    void Note() { Subject().journal.push_back(_name + "." + after); }
};

using Journal = std::vector<std::string>;

class FSMTest : public EngineTest {
protected:
    FSMTest() : worker(Create("worker").AddComponent<Worker>()) {}
    Worker& worker;
    FSM<Worker, SWorker>& fsm() { return worker.fsm; }
};

TEST_F(FSMTest, InitEntersTheFirstStateOnceAndNeverExitsALeftoverOne) {
    auto idle = std::make_shared<SIdle>();
    fsm().Init(worker, idle);
    EXPECT_EQ(worker.journal, (Journal{"Idle.enter"}));
    EXPECT_EQ(fsm().State(), idle);
    EXPECT_EQ(idle->seenSubject, &worker);
    fsm().Init(worker, std::make_shared<SCarry>());  // a second run
    EXPECT_EQ(worker.journal, (Journal{"Idle.enter", "Carry.enter"}));
}

TEST_F(FSMTest, AChangeExitsTheOldStateThenEntersTheNewOneBoundToTheMachine) {
    fsm().Init(worker, std::make_shared<SCarry>());
    auto idle = std::make_shared<SIdle>();
    fsm().SetState(idle);
    EXPECT_EQ(worker.journal, (Journal{"Carry.enter", "Carry.exit", "Idle.enter"}));
    EXPECT_EQ(idle->seenSubject, &worker);
}

TEST_F(FSMTest, ChangeStateToATypeMakesAFreshStateEveryTime) {
    fsm().Init(worker, std::make_shared<SIdle>());
    fsm().State()->ChangeState<SCarry>();
    const auto firstCarry = fsm().State();
    firstCarry->ChangeState<SIdle>();
    fsm().State()->ChangeState<SCarry>();
    EXPECT_NE(fsm().State(), firstCarry);
    EXPECT_EQ(worker.journal, (Journal{"Idle.enter", "Idle.exit", "Carry.enter", "Carry.exit", "Idle.enter",
                                       "Idle.exit", "Carry.enter"}));
}

TEST_F(FSMTest, SettingTheSameStateAgainExitsAndReentersIt) {
    fsm().Init(worker, std::make_shared<SIdle>());
    const auto idle = fsm().State();
    fsm().SetState(idle);  // the same object: a new visit of it
    EXPECT_EQ(fsm().State(), idle);
    idle->ChangeState<SIdle>();  // the same type: a new object
    EXPECT_NE(fsm().State(), idle);
    EXPECT_EQ(worker.journal, (Journal{"Idle.enter", "Idle.exit", "Idle.enter", "Idle.exit", "Idle.enter"}));
}

TEST_F(FSMTest, AFreshMachineIsNotInitialized) {
    FSM<Worker, SWorker> fresh;
    try {
        (void)fresh.State();
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "FSM not initialized");
    }
    EXPECT_THROW(fresh.Init(worker, nullptr), std::invalid_argument);
    EXPECT_FALSE(fresh.IsInitialized());
}

TEST_F(FSMTest, AStateReplacedByItsOwnCallStaysAliveUntilThatCallReturns) {
    // From its own Enter.
    auto relay = std::make_shared<SRelay>();
    relay->leaveOnEnter = true;
    std::weak_ptr<SRelay> watch = relay;
    fsm().Init(worker, std::move(relay));
    EXPECT_EQ(worker.journal, (Journal{"Relay.enter", "Relay.exit", "Carry.enter", "Relay.after"}));

    EXPECT_FALSE(watch.expired());

    // From a Tick its owner calls through State().
    fsm().State()->ChangeState<SRelay>();
    std::weak_ptr<SWorker> ticked = fsm().State();
    worker.journal.clear();
    fsm().State()->Tick();
    EXPECT_EQ(worker.journal, (Journal{"Relay.exit", "Idle.enter", "Relay.after"}));
    EXPECT_FALSE(ticked.expired());

    // From a callback it set up, called when nobody else holds the state.
    fsm().State()->ChangeState<SRelay>();
    std::weak_ptr<SWorker> called = fsm().State();
    worker.journal.clear();
    worker.arrived();
    EXPECT_EQ(worker.journal, (Journal{"Relay.exit", "Carry.enter", "Relay.after"}));
    EXPECT_FALSE(called.expired());

    // Replaced states are let go at a change in a later frame.
    Step();
    fsm().State()->ChangeState<SIdle>();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(called.expired());
}

}  // namespace
