/*
 * Pins the random pickers, ranges and small math helpers of Core::Utils. Random results are
 * checked in two ways: a roll is repeated and its whole set of outcomes compared, or a second
 * engine::RandomGenerator is put in the same state and must give the same value. A mirrored
 * comparison holds only while both sides draw in the same order and equally often, so an added or
 * moved draw shifts the comparisons after it. The other tests are plain tables of inputs and
 * results.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <ranges>
#include <set>
#include <vector>

#include "Core/Utils/Always.h"
#include "Core/Utils/ComparisonRange.h"
#include "Core/Utils/FloatRange.h"
#include "Core/Utils/Helper.h"
#include "Core/Utils/IntRange.h"
#include "Core/Utils/MathUtil.h"
#include "Core/Utils/RandomUtils.h"
#include "engine/Random.h"
#include "engine/RandomGenerator.h"
#include "support/EngineFixture.h"

using namespace Core::Utils;

namespace {

// The values have gaps on purpose: a pick that returned an index 0 to 2 instead of an enumerator's
// value could not produce the set {1, 5, 9}.
enum class Flavour { Sweet = 1, Sour = 5, Bitter = 9 };

}  // namespace

// A template can be specialised only from a namespace that encloses its own, so the unnamed
// namespace is closed before this and opened again after it.
template <>
struct engine::EnumNames<Flavour> {
    // These numbers repeat the enumerators' values by hand; a change to Flavour has to be made
    // here as well.
    static constexpr engine::EnumName values[] = {{"Sweet", 1}, {"Sour", 5}, {"Bitter", 9}};
};

namespace {

class RandomPickTest : public EngineTest {
protected:
    // Every value `roll` gives over many draws.
    template <class F>
    std::set<int> Outcomes(F roll, int draws = 400) {
        // The set drops repeats, so it tells which values can occur, not how often. If four values
        // are equally likely, 400 draws miss a given one with a chance of 0.75 to the power 400,
        // which is practically zero.
        std::set<int> seen;
        for (int i = 0; i < draws; ++i) seen.insert(roll());
        return seen;
    }
};

TEST_F(RandomPickTest, IntegerRollsIncludeOrExcludeTheUpperEndAsDocumented) {
    struct Case {
        const char* what;
        std::function<int()> roll;
        std::set<int> expected;
    };
    // The last row subtracts INT_MAX - 2 to bring its results down to 0, 1 and 2. With an included
    // upper end of INT_MAX, an int computation of max + 1 would overflow.
    const std::vector<Case> cases = {
        {"IntRange(5, 2) sorts its ends and excludes max", [] { return IntRange(5, 2).Roll(); }, {2, 3, 4}},
        {"IntRange(3, 3) gives min", [] { return IntRange(3, 3).Roll(); }, {3}},
        {"RandomInt((2, 5)) includes both ends", [] { return RandomUtils::RandomInt({2, 5}); }, {2, 3, 4, 5}},
        {"RandomInt((7, 7))", [] { return RandomUtils::RandomInt({7, 7}); }, {7}},
        {"RandomInt up to INT_MAX does not overflow",
         [] { return RandomUtils::RandomInt({INT_MAX - 2, INT_MAX}) - (INT_MAX - 2); }, {0, 1, 2}},
    };
    for (const auto& c : cases) EXPECT_EQ(Outcomes(c.roll), c.expected) << c.what;
}

TEST_F(RandomPickTest, FloatRollsAreTheEnginesClosedRange) {
    const FloatRange range(2.0f, -1.0f);
    EXPECT_EQ(range.min, -1.0f);
    EXPECT_EQ(range.max, 2.0f);

    // Same state, same draw: each form is one closed-range draw of the engine's source.
    const auto state = engine::Random::state();
    // The state is copied before the first roll; from then on every roll below is paired with one
    // Range call, in the same order.
    engine::RandomGenerator mirror;
    mirror.SetState(state);
    EXPECT_EQ(range.Roll(), mirror.Range(-1.0f, 2.0f));
    EXPECT_EQ(RandomUtils::RandomFloat(glm::vec2(3, 4)), mirror.Range(3.0f, 4.0f));
    // The ends go through unsorted here, (4, 3) as Range(4, 3), whereas FloatRange puts its ends
    // in order when constructed.
    EXPECT_EQ(RandomUtils::RandomFloat(4.0f, 3.0f), mirror.Range(4.0f, 3.0f));
    EXPECT_EQ(FloatRange(1.5f, 1.5f).Roll(), 1.5f);
}

TEST_F(RandomPickTest, ChanceIsStrictlyBelow) {
    for (int i = 0; i < 200; ++i) {
        // No draw lies below 0, and 1.0001 is above even a draw of exactly 1, so both results hold
        // whatever is drawn.
        EXPECT_FALSE(Helper::Chance(0.0f));
        EXPECT_TRUE(Helper::Chance(1.0001f));
    }
    const auto state = engine::Random::state();
    engine::RandomGenerator mirror;
    mirror.SetState(state);
    // The mirror reveals the draw that Chance will make next. Passing that very number as the
    // chance compares it with itself.
    const float next = mirror.value();
    EXPECT_FALSE(Helper::Chance(next));  // equal is not below
}

TEST_F(RandomPickTest, ItemPicksUseHelpersOwnGeneratorAndGiveEmptyForEmpty) {
    const std::vector<int> items = {10, 20, 30, 40};
    Helper::Rnd().InitState(77);
    engine::RandomGenerator mirror(77);
    // The upper end of an integer Range is left out, so Range(0, 4) yields the valid indexes 0 to
    // 3.
    EXPECT_EQ(Helper::GetRandomItem(items), items[mirror.Range(0, 4)]);

    // A sequence without a size is counted first, then walked to the drawn index.
    auto odd = items | std::views::filter([](int v) { return v != 20; });
    // This is the second draw on both sides, now over the three values that pass the filter. The
    // view is not const because a filter view has no const begin().
    const int fromSequence = Helper::GetRandomItem(odd);
    EXPECT_EQ(fromSequence, (std::vector<int>{10, 30, 40})[mirror.Range(0, 3)]);

    // With nothing to pick from, the result is the element type's default value, so a caller
    // cannot tell it from a real 0 or empty string.
    EXPECT_EQ(Helper::GetRandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(Helper::GetRandomItem(std::vector<std::string>{}), "");

    std::set<int> flavours;
    for (int i = 0; i < 200; ++i) flavours.insert(static_cast<int>(Helper::GetRandomEnum<Flavour>()));
    EXPECT_EQ(flavours, (std::set<int>{1, 5, 9}));
}

TEST(HelperPicks, HashedAndClampedElements) {
    const std::vector<char> abc = {'a', 'b', 'c'};
    struct Case {
        int index;
        char clamped;
    };
    // Index 7 comes down to 2 and -2 goes up to 0. INT_MIN covers the extreme where negating the
    // index would overflow.
    for (const Case c : {Case{7, 'c'}, Case{-2, 'a'}, Case{1, 'b'}, Case{2, 'c'}, Case{INT_MIN, 'a'}})
        EXPECT_EQ(Helper::ElementAtClamped(abc, c.index), c.clamped) << c.index;
    EXPECT_EQ(Helper::ElementAtClamped(std::vector<int>{}, 3), 0);
    // The cast gives the null pointer a type from which the element type can be deduced; a null
    // container acts like an empty one.
    EXPECT_EQ(Helper::ElementAtClamped(static_cast<const std::vector<int>*>(nullptr), 0), 0);

    // |hash mod count|, an integer hashing to itself.
    EXPECT_EQ(Helper::GetHashedItem(abc, 7), 'b');
    // In C++ -7 % 3 is -1, so the absolute value is needed to reach index 1, the same element as
    // for 7.
    EXPECT_EQ(Helper::GetHashedItem(abc, -7), 'b');
    EXPECT_EQ(Helper::GetHashedItem(abc, 3), 'a');
    EXPECT_EQ(Helper::GetHashedItem(std::vector<int>{}, 3), 0);
    const std::string seed = "player";
    // A string's hash value is up to the standard library, so the test asks only that equal seeds
    // give the same element within a run.
    EXPECT_EQ(Helper::GetHashedItem(abc, seed), Helper::GetHashedItem(abc, seed));
}

TEST(ComparisonRangeTest, BothEndsInsideAndInvertFlips) {
    struct Case {
        ComparisonRange<int> range;
        std::vector<int> inside;
        std::vector<int> outside;
    };
    const std::vector<Case> cases = {
        {{3, 5, false}, {3, 4, 5}, {2, 6}},
        {{3, 5, true}, {2, 6}, {3, 4, 5}},
        {{5, 3, false}, {}, {2, 3, 4, 5, 6}},  // not reordered: contains nothing
        {{5, 3, true}, {2, 3, 4, 5, 6}, {}},
    };
    // An inverted range negates the whole test: 5..3 contains nothing, so its inverted form
    // contains everything tried.
    for (const auto& c : cases) {
        for (int v : c.inside) EXPECT_TRUE(c.range.Contains(v)) << c.range.min << ".." << c.range.max << " " << v;
        for (int v : c.outside) EXPECT_FALSE(c.range.Contains(v)) << c.range.min << ".." << c.range.max << " " << v;
    }
    const ComparisonRange<float> f{0.5f, 1.5f, false};
    EXPECT_TRUE(f.Contains(1.5f));
    EXPECT_FALSE(f.Contains(1.5001f));
}

TEST(MathUtilTest, InRangeAndProgress) {
    struct InCase {
        float value, a, b;
        bool expected;
    };
    // Unlike ComparisonRange, InRange accepts its ends in either order: 2 is inside 3..1 just as
    // it is inside 1..3.
    for (const auto& c : {InCase{1, 1, 3, true}, InCase{3, 1, 3, true}, InCase{2, 3, 1, true}, InCase{0.999f, 1, 3, false},
                          InCase{3.001f, 3, 1, false}})
        EXPECT_EQ(MathUtil::InRange(c.value, c.a, c.b), c.expected) << c.value << " in " << c.a << ".." << c.b;
    EXPECT_TRUE(MathUtil::InRange(2.5f, glm::ivec2(3, 2)));
    EXPECT_FALSE(MathUtil::InRange(3.5f, glm::vec2(3, 2)));

    struct ProgressCase {
        int a, b;
        float expected;
    };
    // Progress is the first number over the second, clamped to 0..1: 6/4 gives 1, -1/4 gives 0. A
    // total of zero counts as complete, even for 0/0.
    for (const auto& c : {ProgressCase{3, 0, 1}, ProgressCase{-1, 4, 0}, ProgressCase{6, 4, 1}, ProgressCase{1, 4, 0.25f},
                          ProgressCase{0, 0, 1}}) {
        // The int form has to divide as floating point, since 1/4 in integers would be 0 instead
        // of 0.25.
        EXPECT_FLOAT_EQ(MathUtil::Progress01(c.a, c.b), c.expected) << c.a << "/" << c.b;
        EXPECT_FLOAT_EQ(MathUtil::Progress01(static_cast<float>(c.a), static_cast<float>(c.b)), c.expected);
        EXPECT_FLOAT_EQ(MathUtil::Progress01(glm::ivec2(c.a, c.b)), c.expected);
    }
    EXPECT_FLOAT_EQ(MathUtil::Progress01(glm::vec2(1.5f, 3.0f)), 0.5f);
    EXPECT_TRUE(Always::True(42));
    EXPECT_TRUE(Always::True(std::string("anything")));
}

}  // namespace
