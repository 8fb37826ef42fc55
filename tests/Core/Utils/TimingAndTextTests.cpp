/*
 * Checks timers, cached values, timestamps and number texts against a clock that the tests move
 * themselves. Frames have a fixed length, so a wait can be stated as an exact count of steps or a
 * sum of seconds. Where chance or noise takes part, a second generator in the same state predicts
 * the draw and the test works out the formula again from it. Calendar time comes from a clock set
 * by hand.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Core/Utils/CachedProperty.h"
#include "Core/Utils/Helper.h"
#include "Core/Utils/PerlinSequence.h"
#include "Core/Utils/RandomCooldown.h"
#include "Core/Utils/SiNumber.h"
#include "engine/Clock.h"
#include "engine/PerlinNoise.h"
#include "engine/Random.h"
#include "engine/RandomGenerator.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

using namespace Core::Utils;

namespace {

class CooldownTest : public EngineTest {
protected:
    CooldownTest() { engine().SetFixedDelta(0.125); }  // exact in binary: no drift in the sums

    // Frames until the owner may act (IsWaiting false), asking once per frame.
    int FramesUntilActing(RandomCooldown& cooldown, int limit = 1000) {
        // The step comes before the question, so the smallest result is 1. -1 means the limit ran
        // out and cannot be confused with a frame count.
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (!cooldown.IsWaiting()) return frame;
        }
        return -1;
    }
};

TEST_F(CooldownTest, WithoutSpreadItWaitsExactlyTheMinimum) {
    struct Case {
        float minCooldown;
        int framesToAct;
    };
    // Frames are the minimum over 0.125: 0.5 gives 4 and 1.0 gives 8. A minimum of 0 still gives
    // 1, as the first question comes after one step.
    for (const Case c : {Case{0.5f, 4}, Case{1.0f, 8}, Case{0.0f, 1}}) {
        RandomCooldown cooldown;
        cooldown.minCooldown = c.minCooldown;
        // With no spread the roll is always 0, so the noise is multiplied away and the minimum is
        // all that is left.
        cooldown.noiseSpread = 0;
        EXPECT_EQ(FramesUntilActing(cooldown), 1) << "a new cooldown acts at the first ask";
        for (int round = 0; round < 3; ++round) {
            cooldown.Reset();
            EXPECT_FLOAT_EQ(cooldown.Timer, c.minCooldown);
            EXPECT_EQ(FramesUntilActing(cooldown), c.framesToAct) << c.minCooldown;
        }
    }
}

TEST_F(CooldownTest, ResetAddsTheSquaredEngineRollTimesTheNoise) {
    struct Case {
        float minCooldown, noiseScrolling, noiseSpread;
    };
    // At time 0 the scroll position would be 0 at any speed, and a wrong speed would go unnoticed.
    Step(3);  // real time has moved on
    for (const Case c : {Case{1, 1, 10}, Case{0, 0.5f, 3}, Case{2.5f, 4, 0.5f}}) {
        RandomCooldown cooldown;
        cooldown.minCooldown = c.minCooldown;
        cooldown.noiseScrolling = c.noiseScrolling;
        cooldown.noiseSpread = c.noiseSpread;

        engine::RandomGenerator mirror;
        // The state must be taken before Reset, which uses up the draw being predicted.
        mirror.SetState(engine::Random::state());
        const float r = mirror.Range(0.0f, c.noiseSpread);
        cooldown.Reset();

        const PerlinSequence& lane = cooldown.Noise();
        EXPECT_EQ(lane.speed(), c.noiseScrolling);
        // No step lies between Reset and this, so the noise is sampled at the same moment and
        // place that Reset used.
        const float noise =
            engine::PerlinNoise(lane.sequence(), static_cast<float>(engine::Time::realtimeSinceStartup()) * lane.speed());
        EXPECT_FLOAT_EQ(cooldown.Timer, c.minCooldown + r * r * noise);
        EXPECT_EQ(engine::Random::state(), mirror.state()) << "one engine draw per reset";
    }
}

TEST_F(CooldownTest, TimeRunsOnlyWhenAskedAndIsNotClamped) {
    RandomCooldown cooldown;
    cooldown.minCooldown = 0.25f;
    cooldown.noiseSpread = 0;
    cooldown.Reset();
    Step(10);  // not asked: the timer stands still
    EXPECT_FLOAT_EQ(cooldown.Timer, 0.25f);
    // Five questions take off 0.125 each, so 0.25 ends at -0.375. The ten frames before took
    // nothing off.
    for (int i = 0; i < 5; ++i) {
        Step();
        cooldown.IsWaiting();  // an owner asking first and then failing its other conditions
    }
    EXPECT_FLOAT_EQ(cooldown.Timer, 0.25f - 5 * 0.125f);
    Step();
    EXPECT_FALSE(cooldown.IsWaiting());
}

TEST_F(CooldownTest, PerlinLanesDrawTheirRowFromTheirOwnGenerator) {
    PerlinSequence::Rnd().InitState(99);
    engine::RandomGenerator mirror(99);
    // Kept to show that building a lane leaves the engine's shared random source untouched.
    const auto engineState = engine::Random::state();
    const PerlinSequence lane(2.0f);
    EXPECT_EQ(lane.sequence(), static_cast<float>(mirror.Range(INT_MIN, INT_MAX)));
    EXPECT_EQ(engine::Random::state(), engineState);
    Step(2);
    // Two steps of 0.125 s make 0.25 s, and the lane's speed of 2 turns that into a noise position
    // of 0.5.
    EXPECT_EQ(lane.Get(), engine::PerlinNoise(lane.sequence(), 0.25f * 2.0f));
}

TEST_F(CooldownTest, CachedPropertyCallsItsGetterOncePerLifetime) {
    engine().SetFixedDelta(1.0 / 60);
    int calls = 0;
    // The value carries the number of calls: 10 after the first, 20 after the second, so a
    // needless call shows up in the result.
    CachedProperty<int> cached([&] { return ++calls * 10; }, 0.1f);
    EXPECT_EQ(cached.Value(), 10);  // the first read always computes
    Step();
    EXPECT_EQ(cached.Value(), 10);  // 1/60 s later: cached
    StepSeconds(0.1);
    EXPECT_EQ(cached.Value(), 20);
    EXPECT_EQ(calls, 2);
}

TEST(SiNumberTest, CompactTexts) {
    struct Case {
        float number;
        const char* text;
    };
    // Below 10000 the number stays unshortened, and negative ones do so at any size. One decimal
    // is rounded with halves going up, 10.45 to 10.5. The unit is chosen before rounding, which is
    // why 999999 becomes 1000k and not 1M. A small negative rounds to 0 without a minus sign.
    const std::vector<Case> cases = {
        {0, "0"},           {999, "999"},        {9999, "9999"},       {10000, "10k"},     {12345, "12.3k"},
        {10450, "10.5k"},   {10449, "10.4k"},    {999999, "1000k"},    {1000000, "1M"},    {1500000, "1.5M"},
        {2.5e9f, "2.5G"},   {1e12f, "1T"},       {3.25e13f, "32.5T"},  {-5000, "-5000"},   {-20000, "-20000"},
        {0.05f, "0.1"},     {0.04f, "0"},        {-0.04f, "0"},        {12.25f, "12.3"},   {999.95f, "1000"},
    };
    for (const auto& c : cases) EXPECT_EQ(SiNumber::ToSiNumber(c.number), c.text) << c.number;
    EXPECT_EQ(SiNumber::ToSiNumber(int32_t{123456}), "123.5k");
    EXPECT_EQ(SiNumber::ToSiNumber(int64_t{7000000000}), "7G");
}

class TimestampTest : public EngineTest {};

TEST_F(TimestampTest, LocalReadingCountedAsUniversalTime) {
    engine::ManualClock clock({1'700'000'000, 3600});
    engine().SetClock(&clock);
    EXPECT_EQ(Helper::ComputeIntegerTimestamp(), 1'700'003'600);
    // A zone change at the same instant moves the count by the change of offset.
    clock.SetUtcOffset(-7200);
    // The offset goes from +3600 to -7200, so the count drops by 10800 although the instant is the
    // same.
    EXPECT_EQ(Helper::ComputeIntegerTimestamp(), 1'699'992'800);
    EXPECT_EQ(Helper::ToIntegerTimestamp({1000, 0}), 1000);
    EXPECT_EQ(Helper::ToIntegerTimestamp({1000, -1000}), 0);
    EXPECT_EQ(Helper::ToIntegerTimestamp({int64_t{1} << 40, 0}), INT32_MAX);  // past 2038: saturates
    // The engine was given a pointer to a local clock, so it has to let go of it before the clock
    // is destroyed.
    engine().SetClock(nullptr);
}

}  // namespace
