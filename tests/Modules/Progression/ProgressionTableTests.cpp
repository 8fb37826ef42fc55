/*
 * Checks the objects that derive something from a progression node's level: value tables, range
 * conditions, node-backed view models and the binding that raises a node. The table and condition
 * tests write a level straight into the node's Progress and read the dependent object at once, so
 * those values are computed on demand and need no frame in between. The view model tests compare
 * addresses, because bindings must reach the node's own observables and not copies. The upgrader
 * tests drive a model's Level instead and watch the target node and the recorded node events;
 * OnProgress listeners are counted after a Step.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ViewModelUtil.h"
#include "Modules/Progression/BindNodeUpgrader.h"
#include "Modules/Progression/EconomyFixture.h"
#include "Modules/Progression/MultiNodeTable.h"
#include "Modules/Progression/NodeCondition.h"
#include "Modules/Progression/ProgressionPoint.h"
#include "Modules/Progression/ProgressionTable.h"
#include "Modules/Progression/VMNodeProvider.h"
#include "engine/Listener.h"
#include "engine/Object.h"

using namespace Modules::Progression;

namespace {

class ProgressionTableTest : public EconomyTest {};

// The level is an index clamped to the list: -1 (locked) and 0 both give 10, 2 gives 30, and 9
// stays on the last element, 30.
TEST_F(ProgressionTableTest, ValueIsTheLevelsElementClampedToTheTable) {
    prefs().SetInt("node_parent", 0);
    ProgressionNode& parent = MakeNode("parent");
    ProgressionNode& node = MakeNode("n", &parent, 1);  // locked: level -1
    ProgressionTable<int> table{engine::Ref<ProgressionNode>(node), {10, 20, 30}};

    struct Case {
        int level;
        int expected;
    };
    for (Case c : {Case{-1, 10}, Case{0, 10}, Case{1, 20}, Case{2, 30}, Case{9, 30}}) {
        // Writes the observable directly, so the table can be tested with levels such as 9 that
        // lie past its end.
        node.Progress.SetValue(c.level);
        EXPECT_EQ(table.Value(), c.expected) << "level " << c.level;
    }
    // With no element to clamp to, Value falls back to zero instead of indexing the empty list.
    ProgressionTable<float> empty{engine::Ref<ProgressionNode>(node), {}};
    EXPECT_EQ(empty.Value(), 0.0f);
    // Same addresses, so whoever subscribes through the table is subscribed to the node itself.
    EXPECT_EQ(table.NodeProgress(), &node.Progress);
    EXPECT_EQ(table.OnNodeProgress(), &node.OnProgress);
}

// Without a node the two accessors answer null, but Value throws even though the list has entries;
// a caller has to test the accessors before reading.
TEST_F(ProgressionTableTest, TableWithoutNodeHasNoObservablesAndCannotBeRead) {
    ProgressionTable<int> table{nullptr, {1, 2}};
    EXPECT_EQ(table.NodeProgress(), nullptr);
    EXPECT_EQ(table.OnNodeProgress(), nullptr);
    EXPECT_THROW(table.Value(), engine::MissingReferenceError);
}

TEST_F(ProgressionTableTest, MultiNodeTableSumsTheEntriesThatReachedTheirLevel) {
    ProgressionNode& a = MakeNode("a");
    ProgressionNode& b = MakeNode("b");
    MultiNodeTable table;
    // An entry holds a node, the level it must reach and the amount it then adds. The entry
    // without a node asks for level 0 and is worth 100, so counting it by mistake would show in
    // every sum below.
    table.entries = {{engine::Ref<ProgressionNode>(a), 1, 2}, {engine::Ref<ProgressionNode>(b), 3, 5}, {nullptr, 0, 100}};

    struct Case {
        int a, b, expected;
    };
    // At a 4 and b 9 both thresholds (1 and 3) are passed, giving 2 + 5 = 7; levels above a
    // threshold add nothing extra.
    for (Case c : {Case{0, 0, 0}, Case{1, 2, 2}, Case{0, 3, 5}, Case{4, 9, 7}}) {
        a.Progress.SetValue(c.a);
        b.Progress.SetValue(c.b);
        EXPECT_EQ(table.Value(), c.expected) << "a " << c.a << " b " << c.b;
    }
    EXPECT_EQ(MultiNodeTable{}.Value(), 0);
}

TEST_F(ProgressionTableTest, NodeConditionTestsTheInclusiveRange) {
    ProgressionNode& n = MakeNode("n");
    NodeCondition plain{engine::Ref<ProgressionNode>(n), {3, 5, false}};
    NodeCondition inverted{engine::Ref<ProgressionNode>(n), {3, 5, true}};
    for (int level : {2, 3, 4, 5, 6}) {
        n.Progress.SetValue(level);
        const bool inside = level >= 3 && level <= 5;
        EXPECT_EQ(plain.Ok(), inside) << level;
        EXPECT_EQ(inverted.Ok(), !inside) << level;
    }
    // A missing node fails the inverted condition too: inversion applies to the range test, not to
    // the absence of a node. The wide range would accept 0 or -1, so a default level standing in
    // for the node would be noticed.
    EXPECT_FALSE((NodeCondition{nullptr, {-10, 10, false}}.Ok()));
    EXPECT_FALSE((NodeCondition{nullptr, {-10, 10, true}}.Ok()));
}

class NodeModel : public VMNodeProvider {};

TEST_F(ProgressionTableTest, NodeProviderForwardsTheNodeAndListsItForBindings) {
    ProgressionNode& n = MakeNode("n");
    auto& model = Create("model").AddComponent<NodeModel>();
    // The inner catch checks the message and then rethrows, since EXPECT_THROW still has to see
    // the exception to check its type.
    EXPECT_THROW(
        {
            try {
                model.GetNode();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "No node found!");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(model.NodeProgress(), std::runtime_error);
    // Direct access throws without a node, while the lookup by name yields null and logs no
    // warning, so a binding can meet an unset provider quietly.
    EXPECT_EQ(Core::MVVM::ViewModelUtil::GetData<int32_t>(&model, "NodeProgress"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "listed as none, not missing";

    model.node = &n;
    EXPECT_EQ(&model.GetNode(), &n);
    EXPECT_EQ(&model.NodeUnlocked(), &n.Unlocked);
    EXPECT_EQ(&model.OnNodeProgress(), &n.OnProgress);
    EXPECT_EQ(Core::MVVM::ViewModelUtil::GetData<int32_t>(&model, "NodeProgress"), &n.Progress);
    EXPECT_EQ(Core::MVVM::ViewModelUtil::GetData<bool>(&model, "NodeUnlocked"), &n.Unlocked);
    EXPECT_EQ(Core::MVVM::ViewModelUtil::GetCommand(&model, "OnNodeUnlocked"), &n.OnUnlocked);
    EXPECT_EQ(Core::MVVM::ViewModelUtil::GetCommand(&model, "OnNodeProgress"), &n.OnProgress);
}

TEST_F(ProgressionTableTest, ProgressionPointIsAvailableWhileItsNodeIsUnlocked) {
    ProgressionNode& parent = MakeNode("parent");
    // Locked until the parent reaches level 1, which is what the single Upgrade call further down
    // brings about.
    ProgressionNode& n = MakeNode("n", &parent, 1);
    auto& point = Create("point").AddComponent<ProgressionPoint>();
    point.SetNode(&n);
    EXPECT_FALSE(point.IsAvailable());
    EXPECT_EQ(Core::MVVM::ViewModelUtil::GetData<bool>(&point, "IsUnlocked"), &n.Unlocked);
    EXPECT_EQ(Core::MVVM::ViewModelUtil::GetData<int32_t>(&point, "Progress"), &n.Progress);
    parent.Upgrade(false);
    EXPECT_TRUE(point.IsAvailable());
}

// Smallest model that BindNodeUpgrader can watch: one integer, published under the name the
// binding is given.
class LevelModel : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableData<int32_t> Level{0};
    void Properties(Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Level", Level);
    }
};

class BindNodeUpgraderTest : public EconomyTest {
protected:
    // Builds a model with the binding on a child object. The child stays inactive until its fields
    // are filled in, because the binding does its first check on activation. Nothing passes it the
    // view model; the parent link is the sole connection between the two, so parenting has to come
    // before activation as well.
    BindNodeUpgrader& Bind(ProgressionNode& target, int conditionLevel, int targetLevel) {
        auto& root = Create("model");
        model = &root.AddComponent<LevelModel>();
        auto& child = Create("binding");
        child.SetActive(false);
        child.transform().SetParent(&root.transform(), false);
        auto& binding = child.AddComponent<BindNodeUpgrader>();
        binding.property = "Level";
        binding.conditionLevel = conditionLevel;
        binding.targetNode = &target;
        binding.targetLevel = targetLevel;
        child.SetActive(true);
        return binding;
    }
    LevelModel* model = nullptr;
};

TEST_F(BindNodeUpgraderTest, RaisesTheTargetOneLevelAtATimeOnceTheConditionHolds) {
    ProgressionNode& target = MakeNode("target");
    Step();
    int emitted = 0;
    target.OnProgress.AddListener(engine::Listener<void()>::Fn([&] { ++emitted; }));
    Bind(target, 3, 2);
    EXPECT_EQ(target.Progress.Value(), 0) << "the first call has 0 < 3";

    model->Level.SetValue(2);
    EXPECT_EQ(target.Progress.Value(), 0);
    model->Level.SetValue(3);
    EXPECT_EQ(target.Progress.Value(), 2);
    // One change of Level from 2 to 3 raises the target from 0 to 2 in two separate upgrades, with
    // an event for level 1 and another for level 2, not one jump.
    ASSERT_EQ(provider->nodeEvents.size(), 2u);
    EXPECT_EQ(provider->nodeEvents[0].Level(), 1);
    EXPECT_EQ(provider->nodeEvents[1].Level(), 2);
    Step();
    EXPECT_EQ(emitted, 2);

    model->Level.SetValue(4);
    EXPECT_EQ(target.Progress.Value(), 2) << "already at the target level";
    EXPECT_EQ(provider->nodeEvents.size(), 2u);
}

// The model starts at level 0, which already satisfies a condition of 0, so the three upgrades
// happen inside Bind without any change of Level.
TEST_F(BindNodeUpgraderTest, ConditionMetAtBindingTimeUpgradesAtOnce) {
    ProgressionNode& target = MakeNode("target");
    Create("dummy");
    auto& binding = Bind(target, 0, 3);
    (void)binding;
    EXPECT_EQ(target.Progress.Value(), 3);
}

TEST_F(BindNodeUpgraderTest, LockedTargetIsLeftAlone) {
    ProgressionNode& parent = MakeNode("parent");
    // The parent would need level 5, so the target stays at -1. The condition itself holds (0 >=
    // 0), which leaves the lock as the reason nothing is raised.
    ProgressionNode& target = MakeNode("target", &parent, 5);
    Bind(target, 0, 3);
    EXPECT_EQ(target.Progress.Value(), -1);
    EXPECT_TRUE(provider->nodeEvents.empty());
}

}  // namespace
