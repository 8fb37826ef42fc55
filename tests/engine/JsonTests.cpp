/*
 * Values are written to JSON text and read back, and texts that do not fit the target type are
 * offered to the same reader. FromText reports success as a bool, can fill an error string, and is
 * expected to leave the target as it was when it fails. The checks cover single numbers, glm
 * types, vectors and maps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Json.h"

using namespace engine;

TEST(JsonHelpers, StoredValuesRoundTripAndBadTextLeavesTheTarget) {
    std::vector<glm::vec3> points{{1, 2, 3}, {-1, 0.5f, 0}};
    std::vector<glm::vec3> back;
    ASSERT_TRUE(json::FromText(json::ToText(points), back));
    EXPECT_EQ(back, points);

    // One component differs in sign from the others, so a reader that swapped it with another
    // would fail the comparison.
    glm::quat q(0.5f, 0.5f, -0.5f, 0.5f), q2;
    ASSERT_TRUE(json::FromText(json::ToText(q), q2));
    EXPECT_EQ(q, q2);

    std::map<std::string, int> table{{"a", 1}}, target{{"keep", 9}};
    std::string error;
    // The text breaks off after the key "a", and the target must still hold just its old entry.
    EXPECT_FALSE(json::FromText("{\"a\": ", target, &error));  // not JSON
    EXPECT_FALSE(json::FromText("[1, 2]", target, &error));    // JSON, not a map
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(target, (std::map<std::string, int>{{"keep", 9}}));
    EXPECT_FALSE(json::FromText("[1, 2]", q2));  // wrong arity
    // A successful read replaces the contents instead of merging: "keep" is gone afterwards.
    EXPECT_TRUE(json::FromText(json::ToText(table), target));
    EXPECT_EQ(target, table);
}

// The library converts a float to an integer with a plain cast, undefined out of range: such
// numbers are refused before the conversion, through containers and vectors alike.
TEST(JsonHelpers, FloatsBeyondTheRangeOfTheirIntegerAreRefused) {
    int one = 5;
    EXPECT_FALSE(json::FromText("1e30", one));
    // One below the smallest 32-bit int, while the next two accepted values lie at its limits.
    EXPECT_FALSE(json::FromText("-2147483649.0", one));
    EXPECT_EQ(one, 5);
    EXPECT_TRUE(json::FromText("2147483647.0", one));
    EXPECT_EQ(one, 2147483647);
    EXPECT_TRUE(json::FromText("-2147483648.5", one));  // truncates into the range
    // Written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(one, -2147483647 - 1);
    uint8_t small = 0;
    EXPECT_FALSE(json::FromText("256.0", small));
    EXPECT_FALSE(json::FromText("-1.0", small));
    std::vector<int> list;
    EXPECT_FALSE(json::FromText("[1, 1e300]", list));
    std::map<std::string, int64_t> table;
    // The largest int64_t is about 9.22e18, so 1e19 is refused and 1e18 fits.
    EXPECT_FALSE(json::FromText(R"({"a": 1e19})", table));
    EXPECT_TRUE(json::FromText(R"({"a": 1e18})", table));
    glm::ivec2 cell;
    std::string error;
    EXPECT_FALSE(json::FromText("[3e9, 0]", cell, &error));
    EXPECT_NE(error.find("out of range"), std::string::npos) << error;
    std::vector<double> doubles;
    EXPECT_TRUE(json::FromText("[1e300]", doubles)) << "floats themselves are not limited";
}
