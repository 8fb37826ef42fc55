/*
 * Checks how the engine calls attached frame systems: their place among the behaviour callbacks,
 * failures, detaching, refused attachments and phase timing. Recorder and Tracer append names to
 * one shared trace, which the fixture publishes through a global pointer. Each Step runs a frame,
 * after which the tests compare or clear the trace.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/FrameSystem.h"
#include "support/EngineFixture.h"

namespace {

// Set only while a fixture object exists. The hooks dereference it unchecked, so no recording hook
// may run outside that span.
std::vector<std::string>* g_trace = nullptr;

struct Recorder : engine::IFrameSystem {
    explicit Recorder(std::string n) : name(std::move(n)) {}
    void StepFrame(const engine::TimeState&) override {
        g_trace->push_back(name);
        // The name is already in the trace here, so a failing call still counts as a call.
        // Throwing also skips the detach below.
        if (fail) throw std::runtime_error("system failed");
        if (detachOther) engine::Engine::Current().DetachSystem(detachOther);
    }
    std::string name;
    bool fail = false;
    engine::IFrameSystem* detachOther = nullptr;
};

struct Tracer : engine::Behaviour {
    void Update() override { g_trace->push_back("Update"); }
    void LateUpdate() override { g_trace->push_back("LateUpdate"); }
};

class FrameSystemTest : public EngineTest {
protected:
    FrameSystemTest() { g_trace = &trace; }
    ~FrameSystemTest() override { g_trace = nullptr; }
    std::vector<std::string> trace;
};

// Systems are attached in the reverse of the expected order, so only the phase can explain the
// sequence.
TEST_F(FrameSystemTest, HookedPhasesRunAtTheirPlaceInTheFrame) {
    Recorder physics("Physics"), crowd("Crowd"), animators("Animators"), draw("Draw");
    engine().AttachSystem(engine::FramePhase::Draw, &draw);
    engine().AttachSystem(engine::FramePhase::Animators, &animators);
    engine().AttachSystem(engine::FramePhase::Crowd, &crowd);
    engine().AttachSystem(engine::FramePhase::Physics, &physics);
    Create().AddComponent<Tracer>();
    Step();  // Start
    // Drops what the starting frame recorded, leaving exactly one full frame to compare.
    trace.clear();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"Physics", "Update", "Crowd", "Animators", "LateUpdate", "Draw"}));
    // The recorders are locals and die before the fixture, so the engine must let go of their
    // pointers first.
    for (auto* s : std::vector<engine::IFrameSystem*>{&physics, &crowd, &animators, &draw}) engine().DetachSystem(s);
}

TEST_F(FrameSystemTest, FailingSystemIsLoggedAndDetachDuringWalkIsSafe) {
    Recorder a("a"), b("b");
    a.fail = false;
    a.detachOther = &b;
    engine().AttachSystem(engine::FramePhase::Physics, &a);
    engine().AttachSystem(engine::FramePhase::Physics, &b);
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a"}));  // b detached by a before its turn
    // With b gone, the second frame tests only the exception, which must be logged without
    // escaping Step.
    a.fail = true;
    a.detachOther = nullptr;
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "system failed"));
    engine().DetachSystem(&a);
    trace.clear();
    Step();
    EXPECT_TRUE(trace.empty());
}

TEST_F(FrameSystemTest, AttachRefusesUnhookedPhasesAndDoubles) {
    Recorder a("a");
    EXPECT_THROW(engine().AttachSystem(engine::FramePhase::Update, &a), std::logic_error);
    engine().AttachSystem(engine::FramePhase::Crowd, &a);
    // The phase differs from the first attachment, so a system may sit in one phase only, not once
    // per phase.
    EXPECT_THROW(engine().AttachSystem(engine::FramePhase::Animators, &a), std::logic_error);
    engine().DetachSystem(&a);
}

TEST_F(FrameSystemTest, PhaseTimesFillOnlyWhenAsked) {
    Step();
    EXPECT_EQ(engine().phaseTimes()[engine::FramePhase::Update], 0.0);
    engine().SetPhaseTiming(true);
    Step();
    double total = 0;
    for (double s : engine().phaseTimes().seconds) {
        EXPECT_GE(s, 0.0);
        total += s;
    }
    // Only the sum must be positive, as a short phase may measure as zero.
    EXPECT_GT(total, 0.0);
}

}  // namespace
