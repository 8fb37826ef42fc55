// Restaurant records: the passive-income row by prestige and the checks at load.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "Modules/LevelsMap/CafeData.h"
#include "Modules/Progression/EconomyFixture.h"
#include "engine/ContentError.h"

namespace {

using Modules::LevelsMap::CafeData;
using Modules::LevelsMap::PassiveIncomeData;

// Three rows share a rate of 0.1 and a minGet of 20 and differ in capacity (100, 200, 300), so the
// capacity alone tells which row a getter chose.
class CafeDataTest2 : public EconomyTest {
protected:
    CafeDataTest2() : coins(MakeCurrency("soft")), prestige(MakeNode("prestige", nullptr, 1, 1)) {
        cafe.SetId("cafe_test");
        cafe._prestigeNode = &prestige;
        for (int i = 0; i < 3; ++i) cafe._passiveIncomeLevels.push_back({&coins, 0.1f, 100 * (i + 1), 20});
    }
    Modules::Looting::LootableDefinition& coins;
    Modules::Progression::ProgressionNode& prestige;
    CafeData cafe;
};

TEST_F(CafeDataTest2, RowsByPrestige) {
    struct Case {
        int prestige, current, previous;
    };
    // The current row is prestige - 1 and the previous one prestige - 2, both clamped to 0..2.
    // Prestige 3 reads rows 2 and 1 (300, 200); prestige 9 clamps both to row 2, so both give 300.
    const Case cases[] = {{-1, 100, 100}, {0, 100, 100}, {1, 100, 100}, {2, 200, 100}, {3, 300, 200}, {9, 300, 300}};
    for (const Case& c : cases) {
        prestige.Progress.SetValue(c.prestige);
        EXPECT_EQ(cafe.GetPassiveIncomeData().capacity, c.current) << c.prestige;
        EXPECT_EQ(cafe.GetPreviousPassiveIncomeData().capacity, c.previous) << c.prestige;
    }
    EXPECT_EQ(cafe.GetCurrencyDefinition(), &coins);
}

TEST_F(CafeDataTest2, LoadRefusesABadTable) {
    // The untouched table has to pass first, so a throw further down comes from the row swapped
    // in.
    EXPECT_NO_THROW(cafe.Validate({}));
    struct Case {
        const char* name;
        PassiveIncomeData row;
        const char* fault;
    };
    // NaN compares false with every number, so a check written only as "rate <= 0" would let it
    // through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Rows are counted from 0 in the message, so the middle one is "row 1". In each case only the
    // named value is bad: the negative minGet, for instance, stays below its capacity of 10.
    const Case cases[] = {
        {"no currency", {nullptr, 0.1f, 100, 20}, "row 1: no currency"},
        {"zero rate", {&coins, 0.0f, 100, 20}, "row 1: a rate"},
        {"nan rate", {&coins, nan, 100, 20}, "row 1: a rate"},
        {"zero capacity", {&coins, 0.1f, 0, 0}, "row 1: a capacity"},
        {"minGet above capacity", {&coins, 0.1f, 10, 20}, "row 1: a minGet"},
        {"negative minGet", {&coins, 0.1f, 10, -1}, "row 1: a minGet"},
    };
    for (const Case& c : cases) {
        const PassiveIncomeData good = cafe._passiveIncomeLevels[1];
        cafe._passiveIncomeLevels[1] = c.row;
        try {
            cafe.Validate({});
            // ADD_FAILURE records the failure without leaving the test, so the good row is put
            // back and the other cases still run.
            ADD_FAILURE() << c.name;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("cafe_test"), std::string::npos) << c.name;
        }
        cafe._passiveIncomeLevels[1] = good;
    }
    const auto rows = cafe._passiveIncomeLevels;
    cafe._passiveIncomeLevels.clear();
    EXPECT_THROW(cafe.Validate({}), engine::ContentError);
    // The rows return before the prestige node is dropped, leaving the missing node as the only
    // reason to throw.
    cafe._passiveIncomeLevels = rows;
    cafe._prestigeNode.Reset();
    EXPECT_THROW(cafe.Validate({}), engine::ContentError);
}

}  // namespace
