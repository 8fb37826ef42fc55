// A showcase's capacity from its table: by its node's level, or the first row without a node.
#include "Modules/StackableShowcase/ComponentStackableShowcase.h"
#include "Modules/Stacking/StackingFixture.h"

namespace stacking_test {
namespace {

using Modules::StackableShowcase::ComponentStackableShowcase;

class ShowcaseCapacityTest : public StackingTest {
protected:
    // The object stays off until the table is filled, because the tests expect the right capacity
    // as soon as this returns, with no step run.
    ComponentStackableShowcase& MakeShowcase(bool byNode) {
        engine::GameObject& go = Create("Showcase");
        go.SetActive(false);
        go.AddComponent<VMStackableBatchMulti>().allowed.emplace_back(burger);
        auto& showcase = go.AddComponent<ComponentStackableShowcase>();
        if (byNode) showcase.capacityTable.node = capNode;
        showcase.capacityTable.levels = {8, 12};
        go.SetActive(true);
        return showcase;
    }
};

TEST_F(ShowcaseCapacityTest, TheCapacityFollowsTheNodeOrIsTheFirstRowWithoutOne) {
    // Both showcases have the rows 8 and 12, so the node is the only difference. At level 0 they
    // agree on 8; at level 1 the first moves to 12, while the second has no level to follow and
    // stays on its first row.
    ComponentStackableShowcase& byNode = MakeShowcase(true);
    ComponentStackableShowcase& fixed = MakeShowcase(false);
    EXPECT_EQ(byNode.Batch().Capacity.Value(), 8);
    EXPECT_EQ(fixed.Batch().Capacity.Value(), 8);
    capNode->SetProgress(1, false);
    EXPECT_EQ(byNode.Batch().Capacity.Value(), 12);
    EXPECT_EQ(fixed.Batch().Capacity.Value(), 8);
}

}  // namespace
}  // namespace stacking_test
