#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/EZTween/EZ.h"
#include "Core/EZTween/EZStepPool.h"
#include "engine/Format.h"
#include "engine/TaskScheduler.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

using namespace Core::EZTween;

namespace {

// One callback call on the timeline: the frame it ran in and the step data it got.
struct Sample {
    int64_t frame;
    float linear;
    float time;
    bool operator==(const Sample&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Sample& s) {
    return os << "{frame " << s.frame << ", linear " << s.linear << ", time " << s.time << "}";
}
using Timeline = std::vector<Sample>;
using Journal = std::vector<std::string>;

// Timelines on the engine's fixed step of 0.25 s (exact in binary): frame n ends at n * 0.25 s.
class EZQueueTest : public EngineTest {
protected:
    EZQueueTest() { engine().SetFixedDelta(0.25); }

    static int64_t FrameNo() { return engine::Time::frameCount(); }
    static EZAction Record(Timeline& into) {
        return [&into](const EZData& d) { into.push_back({FrameNo(), d.Linear, d.Time}); };
    }
    static EZAction Note(Journal& into, std::string text) {
        return [&into, text](const EZData&) { into.push_back(text); };
    }
    size_t Runners() { return engine().scheduler().EndOfFrameWaitingCount(); }
};

// Queues its call during Update; the call must come after LateUpdate of the same frame.
struct Deferrer : engine::Behaviour {
    Journal* journal = nullptr;
    bool queued = false;
    void Update() override {
        journal->push_back("update");
        if (queued) return;
        queued = true;
        EZ::Spawn()->Call([j = journal](const EZData& d) {
            j->push_back(engine::Format("call {0} {1} frame {2}", d.Linear, d.Time, engine::Time::frameCount()));
        });
    }
    void LateUpdate() override { journal->push_back("late"); }
};

TEST_F(EZQueueTest, ACallQueuedDuringUpdateRunsOnceAtTheEndOfThatFrame) {
    Journal journal;
    Create().AddComponent<Deferrer>().journal = &journal;
    Step(2);
    EXPECT_EQ(journal, (Journal{"update", "late", "call 1 0 frame 1", "update", "late"}));
}

TEST_F(EZQueueTest, ATweenRisesOnRealTimeAndEndsOnExactlyOne) {
    engine::Time::SetTimeScale(0.1f);  // real time: the scale does not slow tweens
    Timeline calls;
    std::weak_ptr<EZQueue> queue = EZ::Spawn()->Tween(1, Record(calls)).shared_from_this();
    Step(6);
    EXPECT_EQ(calls, (Timeline{{1, 0.25f, 0.25f}, {2, 0.5f, 0.5f}, {3, 0.75f, 0.75f}, {4, 1, 1}}));
    // Nobody kept the queue: its runner held it while it ran and let it go at the end.
    EXPECT_TRUE(queue.expired());
    EXPECT_EQ(Runners(), 0u);
}

TEST_F(EZQueueTest, FinishedStepsCompleteInOneTickAndCarryTheirOvershoot) {
    Timeline first, second;
    Journal calls;
    EZ::Spawn()->Delay(0.5f).Call(Note(calls, "a")).Call(Note(calls, "b"));
    // 0.375 s ends 0.125 s into frame 2: the next step starts 0.125 s into its duration, and the
    // chain of 1.375 s ends at the first frame end after it (frame 6, 1.5 s).
    EZ::Spawn()->Tween(0.375f, Record(first)).Tween(1, Record(second));
    Step(1);
    EXPECT_TRUE(calls.empty());
    Step(1);
    EXPECT_EQ(calls, (Journal{"a", "b"}));
    Step(5);
    EXPECT_EQ(first, (Timeline{{1, static_cast<float>(0.25 / 0.375), 0.25f}, {2, 1, 0.375f}}));
    EXPECT_EQ(second, (Timeline{{2, 0.125f, 0.125f}, {3, 0.375f, 0.375f}, {4, 0.625f, 0.625f},
                                {5, 0.875f, 0.875f}, {6, 1, 1}}));
}

TEST_F(EZQueueTest, TheStepAfterAWaitCountsFromTheFrameTheConditionHeld) {
    int asked = 0;
    Timeline after;
    EZ::Spawn()->Wait([&] { return ++asked, FrameNo() >= 10; }).Tween(1, Record(after));
    Step(14);
    EXPECT_EQ(asked, 10);
    EXPECT_EQ(after, (Timeline{{11, 0.25f, 0.25f}, {12, 0.5f, 0.5f}, {13, 0.75f, 0.75f}, {14, 1, 1}}));
}

TEST_F(EZQueueTest, ALoopAfterALeadingDelayRepeatsOnlyTheStepsAfterIt) {
    Timeline cycle;
    auto queue = EZ::Spawn();
    queue->Delay(0.5f).Loop().Tween(0.5f, Record(cycle));
    Step(8);
    // The delay runs once (frames 1-2); then a cycle every 0.5 s, each ending on 1 and the next
    // starting from 0 in the same tick.
    EXPECT_EQ(cycle, (Timeline{{2, 0, 0}, {3, 0.5f, 0.25f}, {4, 1, 0.5f}, {4, 0, 0}, {5, 0.5f, 0.25f},
                               {6, 1, 0.5f}, {6, 0, 0}, {7, 0.5f, 0.25f}, {8, 1, 0.5f}, {8, 0, 0}}));
    EXPECT_EQ(queue->Count(), 2u);  // the loop marker and the tween
    queue->Clear();
    Step();
    EXPECT_EQ(Runners(), 0u);
}

TEST_F(EZQueueTest, LoopedStepsThatTakeNoTimeRunOncePerTick) {
    int calls = 0;
    auto zero = EZ::Spawn();
    zero->Loop().Call([&] { ++calls; });
    // After Unloop only the loop marker is left; it keeps turning looping on, without time.
    auto marker = EZ::Spawn();
    marker->Loop().Call([](const EZData& d) { d.Queue.Unloop(); });
    // Passes that take time repeat as often as the elapsed time demands.
    int paced = 0;
    auto timed = EZ::Spawn();
    timed->Loop().Delay(0.125f).Call([&] { ++paced; });
    Step(4);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(marker->Count(), 1u);
    EXPECT_TRUE(marker->IsRunning());
    EXPECT_EQ(paced, 8);
}

TEST_F(EZQueueTest, ClearInsideACallbackEndsTheTickAndKeepsStepsAddedAfterIt) {
    Journal calls;
    auto queue = EZ::Spawn();
    queue->Tween(0.25f, [&](const EZData& d) {
             calls.push_back(engine::Format("tween {0}", d.Linear));
             if (d.Linear < 1) return;
             d.Queue.Clear();
             d.Queue.Call(Note(calls, engine::Format("added at frame {0}", FrameNo())));
         })
        .Call(Note(calls, "dropped"));
    Step();
    EXPECT_EQ(calls, (Journal{"tween 1"}));
    EXPECT_EQ(Runners(), 1u);
    Step(2);
    EXPECT_EQ(calls, (Journal{"tween 1", "added at frame 1"}));
    EXPECT_FALSE(queue->IsRunning());
    EXPECT_EQ(log.entries.size(), 0u);
}

TEST_F(EZQueueTest, ForwardInsideACallbackFinishesEveryStepOnceAndEndsTheTick) {
    Journal calls;
    auto queue = EZ::Spawn();
    queue->Tween(1, [&](const EZData& d) {
             calls.push_back(engine::Format("tween {0}", d.Linear));
             if (d.Linear < 1) d.Queue.Forward();
         })
        .Call(Note(calls, "b"))
        .Wait([] { return false; })
        .Call(Note(calls, "c"));
    Step(3);
    EXPECT_EQ(calls, (Journal{"tween 0.25", "tween 1", "b", "c"}));
    EXPECT_EQ(queue->Count(), 0u);
    EXPECT_FALSE(queue->IsRunning());
    EXPECT_EQ(Runners(), 0u);
}

TEST_F(EZQueueTest, ForwardCallsEachActionOnceWithLinearOneInOrder) {
    Timeline calls;
    Journal order;
    auto queue = EZ::Spawn();
    queue->Tween(1, [&](const EZData& d) { order.push_back("a"), calls.push_back({0, d.Linear, d.Time}); })
        .Tween(2, [&](const EZData& d) { order.push_back("b"), calls.push_back({0, d.Linear, d.Time}); })
        .Call([&](const EZData& d) { order.push_back("c"), calls.push_back({0, d.Linear, d.Time}); });
    queue->Forward();
    EXPECT_EQ(order, (Journal{"a", "b", "c"}));
    EXPECT_EQ(calls, (Timeline{{0, 1, 1}, {0, 1, 2}, {0, 1, 0}}));
    EXPECT_EQ(queue->Count(), 0u);
    EXPECT_FALSE(queue->IsRunning());
    Step(3);
    EXPECT_EQ(order.size(), 3u);
    EXPECT_EQ(Runners(), 0u);
}

TEST_F(EZQueueTest, AQueueClearedAndRefilledKeepsItsOneRunner) {
    int old = 0, refilled = 0, insideRefilled = 0;
    auto queue = EZ::Spawn();
    queue->Tween(10, [&](const EZData&) { ++old; });
    Step();
    queue->Clear();
    queue->Tween(10, [&](const EZData&) { ++refilled; });
    Step(3);
    EXPECT_EQ(old, 1);
    EXPECT_EQ(refilled, 3);  // once per frame, not once per runner
    EXPECT_EQ(Runners(), 1u);

    // Refilled from inside a callback, while the runner is in the middle of its tick.
    queue->Clear();
    queue->Call([&](const EZData& d) {
        d.Queue.Clear();
        d.Queue.Tween(10, [&](const EZData&) { ++insideRefilled; });
    });
    Step(3);
    EXPECT_EQ(insideRefilled, 2);  // the tick that refilled ended at once, then once per frame
    EXPECT_EQ(Runners(), 1u);
}

TEST_F(EZQueueTest, AFailingStepEndsItsQueueWithAWarningAndSparesTheOthers) {
    Timeline other;
    EZ::Spawn()->Tween(1, Record(other));
    auto failing = EZ::Spawn();
    failing->Tween(1, [](const EZData& d) {
                if (d.Linear > 0.3f) throw std::runtime_error("boom");
            })
        .Call([] { FAIL() << "runs after the failure"; });
    // A step touching a destroyed object fails the same way.
    engine::GameObject& target = Create("target");
    auto touching = EZ::Spawn();
    touching->Tween(1, [tf = engine::Ref<engine::Transform>(&target.transform())](const EZData& d) {
        tf->SetLocalScale(glm::vec3(d.Linear));
    });
    Step();
    engine().Destroy(&target);
    Step(4);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "EZ interrupted. "), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "EZ interrupted. std::runtime_error: boom"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "EZ interrupted. engine::MissingReferenceError: "), 1);
    EXPECT_EQ(failing->Count(), 0u);
    EXPECT_FALSE(failing->IsRunning());
    EXPECT_FALSE(touching->IsRunning());
    EXPECT_EQ(other.size(), 4u);
    EXPECT_EQ(other.back(), (Sample{4, 1, 1}));
}

TEST_F(EZQueueTest, StepsComeFromThePoolOldestFirstAndGoBackWhenDone) {
    // Hold every idle step, so the pool holds only the two returned below.
    std::vector<std::unique_ptr<EZStep>> held;
    while (EZStepPool::IdleCount() > 0) held.push_back(EZStepPool::Get(nullptr, 0));
    auto first = EZStepPool::Get(nullptr, 1);
    auto second = EZStepPool::Get(nullptr, 1);
    EZStep* firstStep = first.get();
    EZStepPool::Remove(std::move(first));
    EZStepPool::Remove(std::move(second));
    auto taken = EZStepPool::Get(nullptr, 0.5f);
    EXPECT_EQ(taken.get(), firstStep);
    EXPECT_EQ(taken->Duration, 0.5f);
    EZStepPool::Remove(std::move(taken));
    for (auto& step : held) EZStepPool::Remove(std::move(step));
    // At least the three steps the queue below takes are idle, whatever ran before.
    {
        std::vector<std::unique_ptr<EZStep>> warm;
        for (int i = 0; i < 3; ++i) warm.push_back(EZStepPool::Get(nullptr, 0));
        for (auto& step : warm) EZStepPool::Remove(std::move(step));
    }

    const size_t idle = EZStepPool::IdleCount();
    auto queue = EZ::Spawn();
    queue->Delay(0.25f).Call([] {}).Tween(0.25f, [](const EZData&) {});
    EXPECT_EQ(EZStepPool::IdleCount(), idle - 3);
    Step(2);
    EXPECT_EQ(EZStepPool::IdleCount(), idle);
    queue->Delay(1).Delay(1);
    queue->Clear();  // dropped steps go back too
    EXPECT_EQ(EZStepPool::IdleCount(), idle);
}

TEST_F(EZQueueTest, StepsAddedAfterClearingALoopedQueueRunOnce) {
    int cycles = 0, payouts = 0;
    auto queue = EZ::Spawn();
    queue->Loop().Tween(0.5f, [&](const EZData& d) { cycles += d.Linear == 1; });
    Step(4);
    EXPECT_EQ(cycles, 2);
    queue->Clear();
    queue->Call([&] { ++payouts; }).Delay(0.25f);
    Step(6);
    EXPECT_EQ(payouts, 1);
    EXPECT_EQ(cycles, 2);
    EXPECT_FALSE(queue->IsLooped());
    EXPECT_FALSE(queue->IsRunning());
}

TEST_F(EZQueueTest, StepsQueuedByForwardedActionsAreKeptAndRunAfterwards) {
    Journal calls;
    auto queue = EZ::Spawn();
    queue->Tween(1, [&](const EZData& d) {
             if (d.Linear < 1) return;
             calls.push_back("tween");
             d.Queue.Call(Note(calls, "reward"));
         })
        .Call([&](const EZData& d) {
            calls.push_back("call");
            d.Queue.Delay(0.25f).Call(Note(calls, "bonus"));
        });
    queue->Forward();
    EXPECT_EQ(calls, (Journal{"tween", "call"}));
    EXPECT_EQ(queue->Count(), 3u);
    EXPECT_TRUE(queue->IsRunning());
    Step(2);
    EXPECT_EQ(calls, (Journal{"tween", "call", "reward", "bonus"}));
    EXPECT_FALSE(queue->IsRunning());
}

}  // namespace
