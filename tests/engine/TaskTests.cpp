// Tasks and the engine's waits, driven frame by frame the way the engine runs them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/CancellationToken.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/TaskScheduler.h"
#include "support/EngineFixture.h"

namespace {

using engine::Task;
using engine::TimeKind;
using engine::Wait;

// Counts live instances: shows whether a frame's locals were destroyed.
class Probe {
public:
    // Counting up here and down in the destructor makes live the number of frames that still hold
    // a probe. A task whose body never ran adds nothing, since the probe is a local created once
    // the body runs.
    explicit Probe(int& live) : _live(live) { ++_live; }
    ~Probe() { --_live; }
    // An implicit copy would count down when destroyed without ever having counted up.
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

private:
    // Refers to the test's own counter, which has to outlive every frame that holds a probe on it.
    int& _live;
};

int64_t FrameNow() { return engine::Time::frameCount(); }

// make is taken by value so that the callable lives in the coroutine frame: a lambda passed as a
// temporary is gone after the calling statement, while the task may still be waiting. resumedAt is
// a reference, so the caller must keep it alive until the task ends.
template <class MakeWait>
Task<> RecordResume(MakeWait make, int64_t& resumedAt) {
    // Calling make() in the body begins the wait when the task is started, not when it is created.
    co_await make();
    resumedAt = FrameNow();
}

// The tasks of a test share one vector, so the ids in it give the sequence of the resumes.
template <class MakeWait>
Task<> RecordOrder(MakeWait make, std::vector<int>& order, int id) {
    co_await make();
    order.push_back(id);
}

// The second wait begins while the scheduler is still resuming the first, so it can join the very
// walk that is in progress.
template <class MakeWait>
Task<> WaitTwice(MakeWait make, std::vector<int64_t>& frames) {
    co_await make();
    frames.push_back(FrameNow());
    co_await make();
    frames.push_back(FrameNow());
}

// A normal end sets resumed and destroys the probe; a cancelled task destroys the probe and leaves
// resumed false. Checking both tells the two endings apart.
template <class MakeWait>
Task<> ProbedWait(MakeWait make, int& live, bool& resumed) {
    Probe probe(live);
    co_await make();
    resumed = true;
}

class TaskTest : public EngineTest {
protected:
    // engine() is the fixture's inherited method, yet engine:: still names the namespace, because
    // name lookup before :: ignores functions.
    engine::TaskScheduler& scheduler() { return engine().scheduler(); }
};
// The empty subclasses only give each group its own suite name, so that a test filter can pick
// one.
class TaskAwaiters : public TaskTest {};
class TaskScheduling : public TaskTest {};
class TaskNesting : public TaskTest {};
class TaskUnobserved : public TaskTest {};
class TaskCancellation : public TaskTest {};
class TaskLifetime : public TaskTest {};

// ---- awaiters ---------------------------------------------------------------------------

TEST_F(TaskAwaiters, ResumeAtTheirFrame) {
    struct Case {
        const char* name;
        float timeScale;
        // Receives the frame the case begins at, so that a condition can name a frame relative to
        // it.
        std::function<Wait(int64_t start)> make;
        int frames;  // frames stepped until the task resumes
    };
    // The frame counts follow from a step of 1/60 s. At time scale 15 a frame adds 15/60 = 0.25 s
    // of game time, so Delay(1) takes 4 frames; at half speed it adds 1/120 s, so Delay(0.5) takes
    // 60. Unscaled delays ignore the scale: 0.25 s is 15 frames even while paused.
    const std::vector<Case> cases = {
        {"Delay(0) waits for the next update point", 1, [](int64_t) { return engine::Delay(0); }, 1},
        {"scaled delay", 1, [](int64_t) { return engine::Delay(0.5); }, 30},
        {"scaled delay at time scale 15", 15, [](int64_t) { return engine::Delay(1); }, 4},
        {"scaled delay at half speed", 0.5f, [](int64_t) { return engine::Delay(0.5); }, 60},
        {"unscaled delay at time scale 15", 15, [](int64_t) { return engine::Delay(0.5, TimeKind::Unscaled); }, 30},
        {"unscaled delay while paused", 0, [](int64_t) { return engine::Delay(0.25, TimeKind::Unscaled); }, 15},
        {"next frame", 1, [](int64_t) { return engine::NextFrame(); }, 1},
        {"next frame while paused", 0, [](int64_t) { return engine::NextFrame(); }, 1},
        {"end of frame", 1, [](int64_t) { return engine::EndOfFrame(); }, 1},
        {"condition", 1, [](int64_t start) { return engine::WaitUntil([start] { return FrameNow() >= start + 3; }); }, 3},
        {"condition already true", 1, [](int64_t) { return engine::WaitUntil([] { return true; }); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for every case, as the scale of the case before would otherwise carry over.
        engine::Time::SetTimeScale(c.timeScale);
        const int64_t start = FrameNow();
        const double realStart = engine::Time::realtimeSinceStartup();
        int64_t resumedAt = -1;
        RecordResume([&c, start] { return c.make(start); }, resumedAt).Forget();
        // Stops one frame short, so that a wait resuming too early is caught. For the one-frame
        // cases no frame is stepped here.
        Step(c.frames - 1);
        EXPECT_EQ(resumedAt, -1);
        Step();
        EXPECT_EQ(resumedAt, start + c.frames);
        // Real time moves by 1/60 s a frame whatever the time scale, including zero.
        EXPECT_NEAR(engine::Time::realtimeSinceStartup() - realStart, c.frames / 60.0, 1e-9);
        // A wait left behind would also hold a reference to this iteration's resumedAt, which is
        // about to go out of scope.
        EXPECT_EQ(scheduler().WaitingCount(), 0u);
    }
}

// A frame longer than the clamp advances unscaled delays by the clamped delta, as it does
// Time.unscaledTime, so a slow frame gives a prewarm the same game time as a fast one.
TEST_F(TaskAwaiters, UnscaledDelaysCountTheClampedUnscaledTime) {
    // The clamp is thus 1/3 s, and three of these frames are needed for a delay of 1 s.
    engine().SetFixedDelta(1.0);  // three times the clamp
    engine::Time::SetTimeScale(15);
    int64_t resumedAt = -1;
    const int64_t start = FrameNow();
    const double gameStart = engine::Time::time();
    RecordResume([] { return engine::Delay(1.0, TimeKind::Unscaled); }, resumedAt).Forget();
    Step(2);
    EXPECT_EQ(resumedAt, -1) << "two frames are 2/3 s of unscaled time";
    Step();
    EXPECT_EQ(resumedAt, start + 3);
    // Scaled time is clamped as well: 3 frames of 1/3 s at scale 15 make 15 s, not the 45 s that
    // unclamped frames would give.
    EXPECT_NEAR(engine::Time::time() - gameStart, 15.0, 1e-6);
}

// The co_await operator lets a task await the operation itself. The wait has to see isDone change
// after the task has suspended, so the operation must outlive the wait.
struct Operation {
    bool isDone = false;
    Wait operator co_await() const { return engine::WaitForDone(*this); }
};

Task<> AwaitOperation(const Operation& operation, int64_t& resumedAt) {
    co_await operation;
    resumedAt = FrameNow();
}

TEST_F(TaskAwaiters, OperationResumesAtTheUpdatePointAfterItIsDone) {
    Operation operation;
    int64_t resumedAt = -1;
    AwaitOperation(operation, resumedAt).Forget();
    Step(3);
    EXPECT_EQ(resumedAt, -1);
    // Set between two frames, so nothing resumes here; the next update point is the first to
    // notice it.
    operation.isDone = true;
    Step();
    EXPECT_EQ(resumedAt, FrameNow());
}

TEST_F(TaskAwaiters, ConditionRunsOncePerUpdatePointAndItsExceptionEndsTheTask) {
    int calls = 0;
    bool fail = false;
    int64_t resumedAt = -1;
    // The task is kept instead of forgotten, because its state and exception are read after it
    // ends.
    auto task = RecordResume(
        [&] {
            return engine::WaitUntil([&] {
                ++calls;
                if (fail) throw std::runtime_error("condition failed");
                return false;
            });
        },
        resumedAt);
    task.Start();
    // Starting the task only registers the condition; its first check belongs to the next update
    // point.
    EXPECT_EQ(calls, 0);
    Step(3);
    EXPECT_EQ(calls, 3);
    fail = true;
    // The fourth check throws. The exception ends the task as if the co_await itself had thrown,
    // so the line that records the frame is not reached.
    Step();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(resumedAt, -1);
    // The inner handler checks the message and throws again, since EXPECT_THROW looks only at the
    // type.
    EXPECT_THROW(
        try { task.Result(); } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "condition failed");
            throw;
        },
        std::runtime_error);
}

// ---- scheduling order -------------------------------------------------------------------

TEST_F(TaskScheduling, DueWaitsResumeInTheOrderTheyBeganWaitingUpdatePointFirst) {
    // The two end-of-frame waits are begun first and sixth, around the others, so an order based
    // on begin time alone would put 0 at the front and fail.
    std::vector<int> order;
    RecordOrder([] { return engine::EndOfFrame(); }, order, 0).Forget();
    RecordOrder([] { return engine::NextFrame(); }, order, 1).Forget();
    RecordOrder([] { return engine::Delay(0); }, order, 2).Forget();
    RecordOrder([] { return engine::WaitUntil([] { return true; }); }, order, 3).Forget();
    RecordOrder([] { return engine::Delay(0, TimeKind::Unscaled); }, order, 4).Forget();
    RecordOrder([] { return engine::EndOfFrame(); }, order, 5).Forget();
    RecordOrder([] { return engine::NextFrame(); }, order, 6).Forget();
    Step();
    // The update point resumes 1, 2, 3, 4 and 6 in begin order, whatever kind of wait each one is;
    // the end of the frame then resumes 0 and 5. The extra parentheses keep the macro from
    // splitting its arguments at the commas in the braces.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 6, 0, 5}));
}

// Each kind is already due when it is begun again. If the walk picked up the new wait too, a task
// would record start + 1 twice.
TEST_F(TaskScheduling, WaitBegunDuringItsPointWaitsForTheNextFrame) {
    struct Case {
        const char* name;
        std::function<Wait()> make;
    };
    const std::vector<Case> cases = {
        {"end of frame", [] { return engine::EndOfFrame(); }},
        {"next frame", [] { return engine::NextFrame(); }},
        {"Delay(0)", [] { return engine::Delay(0); }},
        {"condition", [] { return engine::WaitUntil([] { return true; }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t start = FrameNow();
        std::vector<int64_t> first, second;  // two, so the walk has entries after the one resumed
        WaitTwice([&c] { return c.make(); }, first).Forget();
        WaitTwice([&c] { return c.make(); }, second).Forget();
        Step(2);
        EXPECT_EQ(first, (std::vector<int64_t>{start + 1, start + 2}));
        EXPECT_EQ(second, first);
    }
}

// ---- nesting ----------------------------------------------------------------------------

Task<int> Immediate(int value) { co_return value; }

Task<int> DoubledNextFrame(int value) {
    co_await engine::NextFrame();
    co_return 2 * value;
}

// The result is a move-only type, so it can reach the awaiter only by being moved out of the
// child.
Task<std::unique_ptr<int>> BoxedAtEndOfFrame(int value) {
    co_await engine::EndOfFrame();
    co_return std::make_unique<int>(value);
}

// message is taken by value because the task is lazy: a reference to the caller's temporary string
// could dangle by the time the body runs.
Task<int> FailsAfterAFrame(std::string message) {
    co_await engine::NextFrame();
    throw std::runtime_error(message);
}

Task<int> Sum() {
    const int a = co_await DoubledNextFrame(1);     // 2, at the update point
    const int b = co_await Immediate(a + 1);        // 3, without suspending
    std::unique_ptr<int> c = co_await BoxedAtEndOfFrame(b + 1);  // 4, the same frame's end
    // Awaiting a named task leaves its result in place, so Result() can still read it afterwards.
    Task<int> named = Immediate(5);
    const int d = co_await named;
    // Only EXPECT macros work in a coroutine body: a failing ASSERT does a plain return, which the
    // language forbids there.
    EXPECT_EQ(named.Result(), d);
    co_return a + b + *c + d;
}

Task<std::string> CatchesChildFailure() {
    try {
        co_await FailsAfterAFrame("child failed");
    } catch (const std::runtime_error& e) {
        co_return std::string("caught: ") + e.what();
    }
    // Reached only if the child fails to throw; the distinct text then shows up in the comparison.
    co_return "not thrown";
}

// Nothing is caught here, so the child's exception becomes this task's own and comes out of its
// Result().
Task<int> PassesChildFailureOn() { co_return 1 + co_await FailsAfterAFrame("passed on"); }

TEST_F(TaskNesting, ChildResultsAndExceptionsReachTheAwaiter) {
    auto sum = Sum();
    auto caught = CatchesChildFailure();
    auto passed = PassesChildFailureOn();
    EXPECT_FALSE(sum.IsStarted());  // lazy
    sum.Start();
    caught.Start();
    passed.Start();
    EXPECT_FALSE(sum.IsCompleted());
    Step();
    // One frame is enough for all three: Sum goes on from the update point to the end of that same
    // frame.
    ASSERT_TRUE(sum.IsCompleted() && caught.IsCompleted() && passed.IsCompleted());
    EXPECT_EQ(sum.Result(), 2 + 3 + 4 + 5);
    EXPECT_EQ(caught.Result(), "caught: child failed");
    EXPECT_THROW(passed.Result(), std::runtime_error);
    // The children's exceptions went to their awaiters and the last one to Result(), so none
    // counts as unobserved.
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

Task<long> SumOfImmediates(int count) {
    long total = 0;
    for (int i = 0; i < count; ++i) total += co_await Immediate(i);
    co_return total;
}

// A million children in a row would overflow the stack if each one's return to its parent left a
// call frame behind.
TEST_F(TaskNesting, ChildrenThatEndWithoutSuspendingDoNotDeepenTheStack) {
    auto task = SumOfImmediates(1'000'000);
    task.Start();
    // No frame is stepped: the whole loop runs inside Start(). The total is 999,999 * 1,000,000 /
    // 2.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 499'999'500'000L);
}

// ---- unobserved exceptions --------------------------------------------------------------

Task<> Throws(std::string message, bool afterAFrame) {
    // Without the wait the exception is thrown inside the call that starts the task; with it, in
    // the scheduler's next update point.
    if (afterAFrame) co_await engine::NextFrame();
    throw std::runtime_error(message);
}

TEST_F(TaskUnobserved, ExceptionNobodyObservesIsLogged) {
    Throws("thrown at once", false).Forget();
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "thrown at once"), 1);

    Throws("thrown later", true).Forget();
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "thrown later"), 0);
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "thrown later"), 1);
    // Both messages logged so far carry this word.
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "Unobserved"), 2);

    {
        // Nobody reads this one, and its exception is logged only when the task is destroyed at
        // the end of the block.
        auto dropped = Throws("dropped unread", false);
        dropped.Start();
        auto read = Throws("observed by Result", false);
        read.Start();
        // Result() counts as observing the exception even though it throws it on.
        EXPECT_THROW(read.Result(), std::runtime_error);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "dropped unread"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "observed by Result"), 0);
}

// ---- cancellation -----------------------------------------------------------------------

TEST_F(TaskCancellation, FiredTokenEndsTheTaskWithoutResumingAndDestroysItsLocals) {
    struct Case {
        const char* name;
        std::function<Wait()> make;
    };
    const std::vector<Case> cases = {
        {"scaled delay", [] { return engine::Delay(10); }},
        {"unscaled delay", [] { return engine::Delay(10, TimeKind::Unscaled); }},
        {"next frame", [] { return engine::NextFrame(); }},
        {"end of frame", [] { return engine::EndOfFrame(); }},
        {"condition", [] { return engine::WaitUntil([] { return true; }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::CancellationTokenSource source;
        int live = 0;
        bool resumed = false;
        ProbedWait([&c] { return c.make(); }, live, resumed).Forget(source.Token());
        // Forget() has already run the body up to its first wait, so the probe exists before any
        // frame is stepped.
        EXPECT_EQ(live, 1);
        source.Cancel();
        Step();
        EXPECT_FALSE(resumed);
        EXPECT_EQ(live, 0);
        EXPECT_EQ(scheduler().WaitingCount(), 0u);
    }
}

Task<> Leaf(int& live, int& resumed) {
    Probe probe(live);
    co_await engine::Delay(10);
    ++resumed;
}

Task<> Middle(int& live, int& resumed, engine::CancellationToken leafToken) {
    Probe probe(live);
    // The leaf has a token of its own here, while the root's token arrives through the chain of
    // awaits.
    co_await Leaf(live, resumed).WithCancellation(leafToken);
    ++resumed;
}

Task<> Root(int& live, int& resumed, engine::CancellationToken leafToken) {
    Probe probe(live);
    co_await Middle(live, resumed, leafToken);
    ++resumed;
}

// Cancelling works in both directions: from the root down to the waiting leaf, and from the leaf
// up to parents that would otherwise wait forever.
TEST_F(TaskCancellation, FiredTokenAnywhereInAChainEndsTheWholeChain) {
    for (const bool leafOwnToken : {false, true}) {
        SCOPED_TRACE(leafOwnToken ? "the leaf's own token fires" : "the root's token fires");
        engine::CancellationTokenSource rootSource;
        engine::CancellationTokenSource leafSource;
        int live = 0;
        int resumed = 0;
        Root(live, resumed, leafOwnToken ? leafSource.Token() : engine::CancellationToken{})
            .Forget(rootSource.Token());
        Step(2);
        // One probe each for Root, Middle and Leaf.
        EXPECT_EQ(live, 3);
        (leafOwnToken ? leafSource : rootSource).Cancel();
        Step();
        EXPECT_EQ(live, 0);
        // A parent that went on after its cancelled child would have counted here.
        EXPECT_EQ(resumed, 0);
        EXPECT_EQ(scheduler().WaitingCount(), 0u);
    }
}

TEST_F(TaskCancellation, CancelledOwnedRootIsMarkedAndReleased) {
    engine::CancellationTokenSource source;
    int live = 0;
    bool resumed = false;
    // Unlike Forget(token), this leaves the task with its owner, who can ask how it ended.
    auto task = ProbedWait([] { return engine::EndOfFrame(); }, live, resumed).WithCancellation(source.Token());
    task.Start();
    source.Cancel();
    Step();
    EXPECT_TRUE(task.IsCancelled());
    // A cancelled task counts as completed, so completion alone does not mean that there is a
    // result to read.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(resumed);
    EXPECT_EQ(live, 0);
    EXPECT_THROW(task.Result(), engine::TaskCanceledError);

    // A token that fired before the start: the body never runs.
    auto late = ProbedWait([] { return engine::NextFrame(); }, live, resumed).WithCancellation(source.Token());
    late.Start();
    EXPECT_TRUE(late.IsCancelled());
    ProbedWait([] { return engine::NextFrame(); }, live, resumed).Forget(source.Token());
    EXPECT_EQ(live, 0);
}

// Fires the token of the chain it belongs to while it is itself running, then ends normally; the
// cancellation has to stop its awaiter.
Task<> CancelsWhileRunning(engine::CancellationTokenSource& source) {
    co_await engine::NextFrame();
    source.Cancel();
}

Task<> AwaitsCanceller(engine::CancellationTokenSource& source, int& live, bool& resumed) {
    Probe probe(live);
    co_await CancelsWhileRunning(source);
    resumed = true;
}

// In both cases the task is otherwise ready to continue: the condition returns true, or the child
// has finished. The token must therefore be looked at again just before the resume.
TEST_F(TaskCancellation, TokenFiredRightBeforeAResumeWins) {
    for (const bool byCondition : {false, true}) {
        SCOPED_TRACE(byCondition ? "fired by the condition being checked" : "fired by the child the task awaits");
        engine::CancellationTokenSource source;
        int live = 0;
        bool resumed = false;
        if (byCondition)
            ProbedWait([&source] { return engine::WaitUntil([&source] { source.Cancel(); return true; }); }, live,
                       resumed)
                .Forget(source.Token());
        else
            AwaitsCanceller(source, live, resumed).Forget(source.Token());
        Step();
        EXPECT_FALSE(resumed);
        EXPECT_EQ(live, 0);
    }
}

// The loop has no exit, so the probe can go only by the frame being destroyed from outside.
Task<> TicksEveryFrame(int& live, int& ticks) {
    Probe probe(live);
    for (;;) {
        co_await engine::NextFrame();
        ++ticks;
    }
}

TEST_F(TaskCancellation, TaskBoundToAnObjectEndsWhenTheObjectIsDestroyed) {
    auto& owner = Create("Owner");
    int live = 0;
    int ticks = 0;
    TicksEveryFrame(live, ticks).Forget(engine::CancellationToken::OnDestroyOf(owner));
    Step(2);
    EXPECT_EQ(ticks, 2);
    engine().Destroy(&owner);
    // The first of these frames still ticks, from 2 to 3; the other two show that the ticking has
    // stopped.
    Step(3);
    EXPECT_EQ(ticks, 3);  // the object lives until the destroy pass that closes the next frame
    EXPECT_EQ(live, 0);
}

// ---- lifetime ---------------------------------------------------------------------------

Task<> AwaitsExternal(Task<>& child, int& live, bool& resumed) {
    Probe probe(live);
    // The child belongs to the caller and is awaited by reference, so destroying this frame does
    // not destroy it.
    co_await child;
    resumed = true;
}

TEST_F(TaskLifetime, DestroyedFramesLeaveNothingBehind) {
    int live = 0;
    bool resumed = false;
    {
        auto owned = ProbedWait([] { return engine::Delay(10); }, live, resumed);
        owned.Start();
        EXPECT_EQ(scheduler().WaitingCount(), 1u);
    }
    EXPECT_EQ(scheduler().WaitingCount(), 0u);
    EXPECT_EQ(live, 0);

    // A parent awaiting a task owned elsewhere ends with it: it can never continue.
    auto child = ProbedWait([] { return engine::Delay(10); }, live, resumed);
    auto parent = AwaitsExternal(child, live, resumed);
    parent.Start();
    EXPECT_EQ(live, 2);
    // Destroys the child's frame while the parent is suspended on it. The parent is cancelled at
    // once, without a frame being stepped.
    child = {};
    EXPECT_TRUE(parent.IsCancelled());
    EXPECT_EQ(live, 0);

    // A parent destroyed while awaiting a task owned elsewhere: the child goes on alone.
    auto survivor = ProbedWait([] { return engine::NextFrame(); }, live, resumed);
    auto awaiter = AwaitsExternal(survivor, live, resumed);
    awaiter.Start();
    // The child must forget its awaiter here, or finishing would resume a destroyed frame.
    awaiter = {};
    Step();
    EXPECT_TRUE(survivor.IsCompleted());
    EXPECT_TRUE(resumed);
    // The surviving child set the flag, and the shutdown check below needs it false again.
    resumed = false;
    survivor = {};
    EXPECT_EQ(live, 0);

    // Shutdown: every waiting chain goes without resuming (nothing leaks).
    for (int i = 0; i < 3; ++i) {
        ProbedWait([] { return engine::Delay(10); }, live, resumed).Forget();
        ProbedWait([] { return engine::EndOfFrame(); }, live, resumed).Forget();
    }
    EXPECT_EQ(live, 6);
    scheduler().CancelAll();
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(scheduler().WaitingCount(), 0u);
    // Steps an emptied scheduler, which must not touch any of the destroyed frames.
    Step();
}

TEST_F(TaskLifetime, WaitDestroyedDuringAWalkIsSkipped) {
    int live = 0;
    bool resumed = false;
    int64_t killerAt = -1;
    // Declared before the killer starts, because the killer's condition captures it by reference.
    Task<> victim;
    // The killer waits first; its condition destroys the victim, whose wait is next in line.
    RecordResume([&victim] { return engine::WaitUntil([&victim] { victim = {}; return true; }); }, killerAt)
        .Forget();
    // Started after the killer so that its wait comes later in the same walk. Both are due in this
    // frame, so a walk that kept a stale pointer to the next wait would resume a destroyed frame.
    victim = ProbedWait([] { return engine::NextFrame(); }, live, resumed);
    victim.Start();
    Step();
    EXPECT_EQ(killerAt, FrameNow());
    EXPECT_FALSE(resumed);
    EXPECT_EQ(live, 0);
    EXPECT_EQ(scheduler().WaitingCount(), 0u);
}

}  // namespace
