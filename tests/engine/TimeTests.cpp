/*
 * Steps the engine clock frame by frame and checks how the time scale and the frame-length clamp
 * shape scaled, unscaled and real time. Frames come from Step(), 1/60 s apiece until SetFixedDelta
 * changes that.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/EngineFixture.h"

using namespace engine;

class TimeTest : public EngineTest {};

TEST_F(TimeTest, FixedStepScaleAndClamp) {
    Step(60);
    EXPECT_NEAR(Time::time(), 1.0, 1e-9);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-9);
    EXPECT_EQ(Time::frameCount(), 60);
    // 15 / 60 = 0.25 s, still under the 1/3 s clamp, so the scale shows in full.
    Time::SetTimeScale(15);
    Step();
    EXPECT_NEAR(Time::deltaTime(), 0.25, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 60, 1e-6);
    EXPECT_NEAR(Time::time(), 1.25, 1e-9);
    Time::SetTimeScale(1);
    // A long frame is clamped to 1/3 s of game time; real time still counts it whole.
    engine().SetFixedDelta(2.0);
    Step();
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 3, 1e-6);
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 3, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0 + 1.0 / 60 + 2.0, 1e-9);
}

TEST_F(TimeTest, AScaleThatIsNegativeOrNotFiniteIsRefusedAndTheClockGoesOn) {
    Time::SetTimeScale(0.5f);
    for (const float scale : {-1.0f, -0.0001f, NAN, INFINITY, -INFINITY}) {
        SCOPED_TRACE(scale);
        // Cleared so that the single warning counted below belongs to this scale.
        log.Clear();
        const double before = Time::time();
        Time::SetTimeScale(scale);
        EXPECT_EQ(Time::timeScale(), 0.5f);
        EXPECT_EQ(log.Count(LogLevel::Warning, "Time scale"), 1);
        // Six frames at the kept scale of 0.5: 6 / 60 * 0.5 = 0.05 s.
        Step(6);
        EXPECT_NEAR(Time::time() - before, 0.05, 1e-9) << "never backwards, never NaN";
    }
    log.Clear();
    Time::SetTimeScale(0);  // pausing is a scale like any other
    Step();
    EXPECT_EQ(Time::deltaTime(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}
