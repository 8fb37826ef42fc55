/*
 * Checks the random generator against fixed numbers, its seed and state handling, the limits of
 * its ranges and the spread of its results, then checks that the static Random facade uses the
 * engine's own generator. Seeds are fixed, so the statistical checks give the same result on every
 * run.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/RandomGenerator.h"
#include "support/EngineFixture.h"

namespace {

using engine::RandomGenerator;

TEST(RandomGeneratorTest, MatchesTheReferenceSequence) {
    // xoshiro128** from state {1, 2, 3, 4}, computed independently.
    RandomGenerator random;
    // The first output is rotl(2 * 5, 7) * 9 = 1280 * 9 = 11520. The update then turns the second
    // word into 2 ^ 3 ^ 1 = 0, which is why the second output is 0.
    random.SetState({{1, 2, 3, 4}});
    const uint32_t expected[] = {11520u, 0u, 5927040u, 70819200u, 2031721883u, 1637235492u};
    for (const uint32_t value : expected) EXPECT_EQ(random.NextUInt(), value);
}

TEST(RandomGeneratorTest, SameSeedSameSequence) {
    RandomGenerator a(42);
    RandomGenerator b(42);
    RandomGenerator c(43);
    std::vector<uint32_t> first;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const uint32_t va = a.NextUInt();
        ASSERT_EQ(va, b.NextUInt());
        // Gathers over the whole run, since two different seeds may still agree on single draws.
        differs |= va != c.NextUInt();
        first.push_back(va);
    }
    EXPECT_TRUE(differs);

    // InitState restarts; a saved state resumes.
    a.InitState(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.NextUInt(), first[static_cast<size_t>(i)]);
    const RandomGenerator::State saved = a.state();
    // Drawn after the state was saved, so it moves the generator on; restoring the state must give
    // this same number again.
    const int next = a.Range(0, 1000);
    a.InitState(7);
    a.SetState(saved);
    EXPECT_EQ(a.Range(0, 1000), next);

    // Seed 0 is a usable seed, and an all-zero state cannot stall the generator.
    RandomGenerator zero(0);
    zero.SetState({});
    // The plain algorithm maps an all-zero state to itself and would return 0 forever. Two draws
    // are combined because a single 0 is a legal output.
    EXPECT_NE(zero.NextUInt() | zero.NextUInt(), 0u);
}

TEST(RandomGeneratorTest, IntegerRangeExcludesUpperEnd) {
    RandomGenerator random(1);
    std::array<int, 3> counts{};
    std::array<int, 4> reversedCounts{};
    for (int i = 0; i < 30000; ++i) {
        const int v = random.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++counts[static_cast<size_t>(v)];
        const int r = random.Range(5, 1);  // (1, 5]
        ASSERT_GT(r, 1);
        ASSERT_LE(r, 5);
        // Results run from 2 to 5, so subtracting 2 gives the indexes 0 to 3.
        ++reversedCounts[static_cast<size_t>(r - 2)];
        // The width of this range is 2^32 - 1, which doesn't fit in an int.
        const int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
        ASSERT_EQ(random.Range(-4, -3), -4);
    }
    // 30000 draws over 3 values give 10000 each, and over 4 values 7500 each. The tolerance of 400
    // is about five standard deviations.
    for (const int n : counts) EXPECT_NEAR(n, 10000, 400);
    for (const int n : reversedCounts) EXPECT_NEAR(n, 7500, 400);
    EXPECT_EQ(random.Range(7, 7), 7);
}

TEST(RandomGeneratorTest, FloatRangeIncludesBothEnds) {
    EXPECT_EQ(RandomGenerator::UnitFromBits(0), 0.0f);
    EXPECT_EQ(RandomGenerator::UnitFromBits(0xFFFFFFFFu), 1.0f);
    // Bits set only in the lowest byte still give exactly 0.
    EXPECT_EQ(RandomGenerator::UnitFromBits(0xFFu), 0.0f);

    RandomGenerator random(2);
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        const float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        const float r = random.Range(0.1f, 0.3f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.3f);
        const float reversed = random.Range(3.0f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    // The width, 6e38, is beyond the largest float, so a plain max - min would become infinite.
    const float huge = random.Range(-3e38f, 3e38f);
    EXPECT_TRUE(huge >= -3e38f && huge <= 3e38f);
}

TEST(RandomGeneratorTest, PointsInAndOnTheUnitShapes) {
    RandomGenerator random(3);
    glm::vec3 mean(0);
    for (int i = 0; i < 20000; ++i) {
        ASSERT_LE(glm::length(random.insideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(random.insideUnitSphere()), 1.0f + 1e-6f);
        const glm::vec3 on = random.onUnitSphere();
        ASSERT_NEAR(glm::length(on), 1.0f, 1e-5f);
        mean += on;
    }
    mean /= 20000.0f;
    // Evenly spread directions nearly cancel out: for 20000 of them the mean is about 1 /
    // sqrt(20000) = 0.007 long.
    EXPECT_LT(glm::length(mean), 0.03f);
}

using RandomFacadeTest = EngineTest;

TEST_F(RandomFacadeTest, ForwardsToTheEngineGeneratorSeededFromOptions) {
    // Both generators must receive the same calls in the same order, or their sequences drift
    // apart.
    RandomGenerator expected(12345);  // the fixture's seed
    EXPECT_EQ(engine::Random::Range(0, 1000000), expected.Range(0, 1000000));
    engine::Random::InitState(77);
    expected.InitState(77);
    EXPECT_EQ(engine::Random::value(), expected.value());
    EXPECT_EQ(&engine::Random::generator(), &engine().random());
}

}  // namespace
