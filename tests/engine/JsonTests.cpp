#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/Json.h"

using namespace engine;

TEST(JsonHelpers, StoredValuesRoundTripAndBadTextLeavesTheTarget) {
    std::vector<glm::vec3> points{{1, 2, 3}, {-1, 0.5f, 0}};
    std::vector<glm::vec3> back;
    ASSERT_TRUE(json::FromText(json::ToText(points), back));
    EXPECT_EQ(back, points);

    glm::quat q(0.5f, 0.5f, -0.5f, 0.5f), q2;
    ASSERT_TRUE(json::FromText(json::ToText(q), q2));
    EXPECT_EQ(q, q2);

    std::map<std::string, int> table{{"a", 1}}, target{{"keep", 9}};
    std::string error;
    EXPECT_FALSE(json::FromText("{\"a\": ", target, &error));  // not JSON
    EXPECT_FALSE(json::FromText("[1, 2]", target, &error));    // JSON, not a map
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(target, (std::map<std::string, int>{{"keep", 9}}));
    EXPECT_FALSE(json::FromText("[1, 2]", q2));  // wrong arity
    EXPECT_TRUE(json::FromText(json::ToText(table), target));
    EXPECT_EQ(target, table);
}
