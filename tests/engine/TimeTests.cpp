#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;

class TimeTest : public EngineTest {};

TEST_F(TimeTest, FixedStepScaleAndClamp) {
    Step(60);
    EXPECT_NEAR(Time::time(), 1.0, 1e-9);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-9);
    EXPECT_EQ(Time::frameCount(), 60);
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
