/*
 * Drives one fade component frame by frame and checks its value, its two state flags and the order
 * of what it announces. A shared list records the four start and end events and, in one test, the
 * completion callback, so a single comparison proves both which things fired and in what order.
 * The tests start a fade, step the engine part of the way, look at the value, then step past the
 * end. Frames last 1/60 s, so 12 steps are 0.2 s, half of the default 0.4 s fade.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Modules/ScreenFade/ScreenFadeModel.h"
#include "engine/Listener.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

using Modules::ScreenFade::ScreenFadeModel;

namespace {

class ScreenFadeTest : public EngineTest {
protected:
    ScreenFadeTest() {
        fade.FadeInStarted.AddListener(engine::Listener<void()>::Fn([this] { events.push_back("in-start"); }));
        fade.FadeInCompleted.AddListener(engine::Listener<void()>::Fn([this] { events.push_back("in-end"); }));
        fade.FadeOutStated.AddListener(engine::Listener<void()>::Fn([this] { events.push_back("out-start"); }));
        fade.FadeOutCompleted.AddListener(engine::Listener<void()>::Fn([this] { events.push_back("out-end"); }));
    }

    ScreenFadeModel& fade = Create("fade").AddComponent<ScreenFadeModel>();
    std::vector<std::string> events;
};

TEST_F(ScreenFadeTest, RegistersItselfAsTheSingleFade) {
    EXPECT_EQ(ScreenFadeModel::Container.Resolve().Get(), &fade);
    engine().DestroyImmediate(&fade.gameObject());
    EXPECT_EQ(ScreenFadeModel::Container.Resolve(true).Get(), nullptr);
}

TEST_F(ScreenFadeTest, FadeInCoversOverTheDefaultDurationThenCallsBackAfterTheEndCommand) {
    fade.FadeIn(std::nullopt, [this] { events.push_back("callback"); });
    EXPECT_TRUE(fade.InProgress.Value());
    EXPECT_TRUE(fade.CanvasEnabled.Value());
    EXPECT_EQ(events, (std::vector<std::string>{"in-start"}));

    // 0.2 s here plus 0.25 s below makes 0.45 s, just past the end. The final value is then
    // compared exactly, because the fade has to land on 1 and not merely near it.
    Step(12);  // 0.2 s of 0.4
    EXPECT_NEAR(fade.Fade.Value(), 0.5f, 0.05f);
    EXPECT_TRUE(fade.InProgress.Value());

    StepSeconds(0.25);
    EXPECT_EQ(fade.Fade.Value(), 1.0f);
    EXPECT_FALSE(fade.InProgress.Value());
    EXPECT_TRUE(fade.CanvasEnabled.Value()) << "a covered screen keeps its canvas";
    EXPECT_EQ(events, (std::vector<std::string>{"in-start", "in-end", "callback"}));
}

TEST_F(ScreenFadeTest, FadeRunsOnRealTimeWhateverTheTimeScale) {
    // At this scale 12 frames would count as 3 s and the fade would be long over. Reading 0.5
    // instead shows that it advances by unscaled time.
    engine().time().timeScale = 15.0f;
    fade.FadeIn();
    Step(12);
    EXPECT_NEAR(fade.Fade.Value(), 0.5f, 0.05f);
    engine().time().timeScale = 1.0f;
}

// The value starts and ends at 0, so only the flags and events show that time is passing. Callers
// can rely on the callback coming after the full duration even when there is nothing to uncover.
TEST_F(ScreenFadeTest, FadeOutOnAClearScreenStillRunsItsFullCourse) {
    int calls = 0;
    fade.FadeOut(std::nullopt, [&] { ++calls; });
    EXPECT_TRUE(fade.CanvasEnabled.Value());
    Step(20);
    EXPECT_TRUE(fade.InProgress.Value()) << "0.33 s of 0.4";
    EXPECT_EQ(fade.Fade.Value(), 0.0f);
    StepSeconds(0.1);
    EXPECT_FALSE(fade.InProgress.Value());
    EXPECT_FALSE(fade.CanvasEnabled.Value());
    EXPECT_EQ(events, (std::vector<std::string>{"out-start", "out-end"}));
    EXPECT_EQ(calls, 1);
}

TEST_F(ScreenFadeTest, FadeInFromHalfCoveredTakesTheFullDuration) {
    fade.Fade.SetValue(0.5f);
    fade.FadeIn(1.0f);
    StepSeconds(0.5);
    // The fade runs from its current value over the whole second: 0.5 + 0.5 * 0.5 = 0.75 at half
    // time. Had the duration shrunk with the distance left, it would already be at 1.
    EXPECT_NEAR(fade.Fade.Value(), 0.75f, 0.02f);
    EXPECT_TRUE(fade.InProgress.Value());
    StepSeconds(0.55);
    EXPECT_EQ(fade.Fade.Value(), 1.0f);
    EXPECT_FALSE(fade.InProgress.Value());
}

TEST_F(ScreenFadeTest, ZeroDurationEndsAtTheFirstTick) {
    fade.FadeIn(0.0f);
    Step();
    EXPECT_EQ(fade.Fade.Value(), 1.0f);
    EXPECT_FALSE(fade.InProgress.Value());
    EXPECT_EQ(events, (std::vector<std::string>{"in-start", "in-end"}));
}

TEST_F(ScreenFadeTest, TwoFadesBothWriteAndEachCallsBackOnce) {
    int inCalls = 0;
    int outCalls = 0;
    fade.FadeIn(0.4f, [&] { ++inCalls; });
    Step(6);
    // The first fade runs from 0 to 0.4 s and the second from 0.1 to 0.9 s, so neither cancels the
    // other and "in-end" comes before "out-end".
    fade.FadeOut(0.8f, [&] { ++outCalls; });
    StepSeconds(1.0);
    EXPECT_EQ(inCalls, 1);
    EXPECT_EQ(outCalls, 1);
    EXPECT_EQ(fade.Fade.Value(), 0.0f) << "the later fade to finish leaves its end value";
    EXPECT_FALSE(fade.CanvasEnabled.Value());
    EXPECT_EQ(events, (std::vector<std::string>{"in-start", "out-start", "in-end", "out-end"}));
}

TEST_F(ScreenFadeTest, DestroyedModelStopsWritingAndCallsNobody) {
    int calls = 0;
    fade.FadeIn(0.4f, [&] { ++calls; });
    Step(3);
    // Only 0.05 s of the fade has run here. The steps that follow go well past its planned end,
    // where a surviving fade would call back or log an exception.
    engine().DestroyImmediate(&fade.gameObject());
    StepSeconds(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
