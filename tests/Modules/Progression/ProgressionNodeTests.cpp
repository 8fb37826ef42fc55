/*
 * Checks when a progression node changes, stores and reports its level, and how nodes unlock along
 * a parent chain. Levels, preferences and analytics change during the call itself, while
 * OnProgress and OnUnlocked wait for the end of the frame, so tests look at the state both before
 * and after Step. A level is stored under "node_" plus the guid, and -1 marks a node that has not
 * been unlocked. Tests that need a stored level write it before the node is enabled, and the chain
 * tests repeat the same setup in different enable orders.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Modules/Progression/EconomyFixture.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/Behaviour.h"
#include "engine/Listener.h"

using Modules::Progression::ProgressionNode;

namespace {

class ProgressionNodeTest : public EconomyTest {
protected:
    // Records the end-of-frame commands of a node into `events`, named after the node.
    void Watch(ProgressionNode& node) {
        // The name is copied into the listeners, so they hold no reference to the node and a test
        // may destroy it while commands are pending.
        const std::string name = node.guid;
        node.OnProgress.AddListener(engine::Listener<void()>::Fn([this, name] { events.push_back(name + ".progress"); }));
        node.OnUnlocked.AddListener(engine::Listener<void()>::Fn([this, name] { events.push_back(name + ".unlocked"); }));
    }
    std::vector<std::string> events;
};

// Upgrades a node in Update and marks LateUpdate, so the test sees where the frame's end lies.
class UpgradeInUpdate : public engine::Behaviour {
public:
    // Clearing the pointer makes the upgrade happen once, however many frames are stepped
    // afterwards.
    void Update() override {
        if (node) node->Upgrade(false);
        node = nullptr;
    }
    void LateUpdate() override {
        if (events) events->push_back("late");
        events = nullptr;
    }
    ProgressionNode* node = nullptr;
    std::vector<std::string>* events = nullptr;
};

TEST_F(ProgressionNodeTest, FreshNodeWithoutParentUnlocksAtZeroAndStoresIt) {
    // Created disabled so that the listeners are in place before the unlock happens.
    ProgressionNode& node = MakeNode("root", nullptr, 1, 0, false);
    Watch(node);
    node.Enable();

    EXPECT_TRUE(node.Unlocked.Value());
    EXPECT_EQ(node.Progress.Value(), 0);
    EXPECT_TRUE(prefs().HasKey("node_root"));
    // The default of -5 is not a level used here, so reading 0 proves that the value was really
    // stored.
    EXPECT_EQ(prefs().GetInt("node_root", -5), 0);
    EXPECT_TRUE(events.empty()) << "OnUnlocked waits for the end of the frame";
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"root.unlocked"});
    EXPECT_TRUE(provider->nodeEvents.empty()) << "unlocking is not an upgrade";
}

TEST_F(ProgressionNodeTest, StoredLevelIsReadAndEveryChangeIsStored) {
    // The level must be in the preferences before MakeNode, which enables the node and so reads
    // it.
    prefs().SetInt("node_n", 4);
    ProgressionNode& node = MakeNode("n");
    EXPECT_EQ(node.Progress.Value(), 4);
    node.Upgrade(false);
    EXPECT_EQ(prefs().GetInt("node_n"), 5);
    node.Progress.SetValue(9);  // any writer, not only the node's operations
    EXPECT_EQ(prefs().GetInt("node_n"), 9);
}

// Root (stored 2) <- mid (parentStep 2, initialStep 1) <- leaf (parentStep 1): every enable order
// ends with the same state, and only the leaf's level was raised by the unlock.
TEST_F(ProgressionNodeTest, ChainUnlocksInAnyEnableOrder) {
    // next_permutation starts from the sorted order, so the loop goes through all six enable
    // orders.
    std::array<int, 3> order = {0, 1, 2};
    do {
        SCOPED_TRACE(::testing::PrintToString(order));
        // The rounds reuse the same guids, so both the stored levels and the old nodes must go.
        // Otherwise a round would start from the result of the one before it.
        prefs().DeleteAll();
        nodes.clear();
        prefs().SetInt("node_root", 2);
        ProgressionNode& root = MakeNode("root", nullptr, 1, 0, false);
        // The root's stored 2 meets the step of 2, so mid unlocks and is raised from -1 to its
        // initial 1. That in turn meets the leaf's step of 1, and the leaf unlocks at 0.
        ProgressionNode& mid = MakeNode("mid", &root, 2, 1, false);
        ProgressionNode& leaf = MakeNode("leaf", &mid, 1, 0, false);
        std::array<ProgressionNode*, 3> all = {&root, &mid, &leaf};
        for (int i : order) all[static_cast<size_t>(i)]->Enable();
        Step();

        EXPECT_TRUE(root.Unlocked.Value());
        EXPECT_TRUE(mid.Unlocked.Value());
        EXPECT_TRUE(leaf.Unlocked.Value());
        EXPECT_EQ(root.Progress.Value(), 2);
        EXPECT_EQ(mid.Progress.Value(), 1);
        EXPECT_EQ(leaf.Progress.Value(), 0);
        EXPECT_EQ(prefs().GetInt("node_mid", -5), 1);
        EXPECT_EQ(prefs().GetInt("node_leaf", -5), 0);
    } while (std::next_permutation(order.begin(), order.end()));
    // The provider is not cleared between rounds, so this covers all six: unlocking a chain sends
    // no upgrade record.
    EXPECT_TRUE(provider->nodeEvents.empty());
}

TEST_F(ProgressionNodeTest, ChainStopsAtAParentBelowItsStep) {
    std::array<int, 3> order = {0, 1, 2};
    do {
        SCOPED_TRACE(::testing::PrintToString(order));
        prefs().DeleteAll();
        nodes.clear();
        // One below the step that mid asks for. Mid stays at -1, so the leaf's step of 1 is not
        // met either, although the leaf has no direct link to the root.
        prefs().SetInt("node_root", 1);
        ProgressionNode& root = MakeNode("root", nullptr, 1, 0, false);
        ProgressionNode& mid = MakeNode("mid", &root, 2, 0, false);
        ProgressionNode& leaf = MakeNode("leaf", &mid, 1, 0, false);
        std::array<ProgressionNode*, 3> all = {&root, &mid, &leaf};
        for (int i : order) all[static_cast<size_t>(i)]->Enable();
        Step();

        EXPECT_TRUE(root.Unlocked.Value());
        EXPECT_FALSE(mid.Unlocked.Value());
        EXPECT_FALSE(leaf.Unlocked.Value());
        EXPECT_EQ(mid.Progress.Value(), -1);
        EXPECT_EQ(leaf.Progress.Value(), -1);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(ProgressionNodeTest, ParentUpgradeUnlocksChildInTheSameCall) {
    ProgressionNode& parent = MakeNode("parent");
    ProgressionNode& child = MakeNode("child", &parent, 1, 2);
    // Lets the parent's own unlock command pass before the listeners are added; otherwise it would
    // appear in the compared list.
    Step();
    Watch(parent);
    Watch(child);
    EXPECT_FALSE(child.Unlocked.Value());

    // The parent goes from 0 to 1 and meets the child's step, so the child moves from -1 to its
    // initial level of 2 before Upgrade returns.
    parent.Upgrade(false);
    EXPECT_TRUE(child.Unlocked.Value());
    EXPECT_EQ(child.Progress.Value(), 2) << "raised to initialStep";
    EXPECT_EQ(prefs().GetInt("node_child"), 2);
    Step();
    // The child's unlock was queued inside the parent's upgrade, before the parent's progress.
    EXPECT_EQ(events, (std::vector<std::string>{"child.unlocked", "parent.progress"}));
}

TEST_F(ProgressionNodeTest, UnlockKeepsAHigherStoredLevel) {
    prefs().SetInt("node_child", 5);
    ProgressionNode& parent = MakeNode("parent");
    // With a step of 0 the parent's starting level is already enough, so the child unlocks while
    // it is being enabled. The initial level is a lower bound: the stored 5 is kept and not set
    // back to 2.
    ProgressionNode& child = MakeNode("child", &parent, 0, 2);
    EXPECT_TRUE(child.Unlocked.Value());
    EXPECT_EQ(child.Progress.Value(), 5);
}

// Child stored at 3 under a parent stored at 0 with parentStep 2: at the first frame's end the
// parent is raised to 2 directly (stored, no analytics, no OnProgress), the child unlocks at 3.
TEST_F(ProgressionNodeTest, StoredLevelIsRepairedAtTheEndOfTheFrameWithoutAnalytics) {
    for (bool childFirst : {false, true}) {
        SCOPED_TRACE(childFirst ? "child enabled first" : "parent enabled first");
        prefs().DeleteAll();
        nodes.clear();
        events.clear();
        prefs().SetInt("node_parent", 0);
        prefs().SetInt("node_child", 3);
        ProgressionNode& parent = MakeNode("parent", nullptr, 1, 0, false);
        ProgressionNode& child = MakeNode("child", &parent, 2, 0, false);
        Watch(parent);
        Watch(child);
        // In the child-first round the child is enabled twice. The second call must change
        // nothing, as both rounds expect exactly one unlock command.
        if (childFirst) child.Enable();
        parent.Enable();
        child.Enable();

        // The repair does not happen during Enable: until the frame ends the child stays locked
        // and the parent keeps its stored 0.
        EXPECT_FALSE(child.Unlocked.Value());
        EXPECT_EQ(parent.Progress.Value(), 0);
        Step();
        EXPECT_EQ(parent.Progress.Value(), 2);
        EXPECT_EQ(prefs().GetInt("node_parent"), 2);
        EXPECT_TRUE(child.Unlocked.Value());
        EXPECT_EQ(child.Progress.Value(), 3);
        EXPECT_TRUE(provider->nodeEvents.empty());
        // One more frame gives a command queued late by the repair the chance to show up before
        // the counts are taken.
        Step();
        EXPECT_EQ(std::count(events.begin(), events.end(), "parent.progress"), 0);
        EXPECT_EQ(std::count(events.begin(), events.end(), "child.unlocked"), 1);
    }
}

// Grandparent stored 0, parent stored -1 (unlocked at the grandparent's step 1), child stored 3
// (unlocked at the parent's step 2): the repair walks the whole chain, whatever the enable order.
TEST_F(ProgressionNodeTest, RepairOfTwoDisagreeingLinksReachesOneStateInEveryOrder) {
    std::array<int, 3> order = {0, 1, 2};
    do {
        SCOPED_TRACE(::testing::PrintToString(order));
        prefs().DeleteAll();
        nodes.clear();
        // The child's stored 3 means its parent must have reached 2, and a parent at 2 means the
        // grandparent must have reached 1. So the levels go from 0, -1, 3 to 1, 2, 3, and the
        // child's own level is untouched.
        prefs().SetInt("node_grand", 0);
        prefs().SetInt("node_parent", -1);
        prefs().SetInt("node_child", 3);
        ProgressionNode& grand = MakeNode("grand", nullptr, 1, 0, false);
        ProgressionNode& parent = MakeNode("parent", &grand, 1, 0, false);
        ProgressionNode& child = MakeNode("child", &parent, 2, 0, false);
        std::array<ProgressionNode*, 3> all = {&grand, &parent, &child};
        for (int i : order) all[static_cast<size_t>(i)]->Enable();
        Step();

        EXPECT_EQ(grand.Progress.Value(), 1);
        EXPECT_EQ(parent.Progress.Value(), 2);
        EXPECT_EQ(child.Progress.Value(), 3);
        EXPECT_EQ(prefs().GetInt("node_grand", -5), 1);
        EXPECT_EQ(prefs().GetInt("node_parent", -5), 2);
        EXPECT_TRUE(grand.Unlocked.Value());
        EXPECT_TRUE(parent.Unlocked.Value());
        EXPECT_TRUE(child.Unlocked.Value());
        // A locked node ignores Upgrade, so the move from 2 to 3 shows that the repaired parent
        // really is unlocked. It is also the one reported change of each round, which makes six
        // over the six orders.
        parent.Upgrade(false);
        EXPECT_EQ(parent.Progress.Value(), 3);
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(provider->nodeEvents.size(), 6u) << "only the six upgrades are reported, never the repair";
}

TEST_F(ProgressionNodeTest, NeverUnlockedChildDoesNotRaiseItsParent) {
    prefs().SetInt("node_parent", 0);
    ProgressionNode& parent = MakeNode("parent");
    // The child has no stored level, so it stands at -1. That is no sign of an earlier unlock, and
    // the parent at 0 is simply below the step of 2.
    ProgressionNode& child = MakeNode("child", &parent, 2, 0);
    Step();
    EXPECT_EQ(parent.Progress.Value(), 0);
    EXPECT_FALSE(child.Unlocked.Value());
}

TEST_F(ProgressionNodeTest, CommandsComeAtTheFrameEndOncePerCallInCallOrder) {
    ProgressionNode& a = MakeNode("a");
    ProgressionNode& b = MakeNode("b");
    Step();  // the unlock commands
    Watch(a);
    Watch(b);
    auto& driver = Create("driver").AddComponent<UpgradeInUpdate>();
    // The driver's upgrade of b runs inside the stepped frame, after the three direct calls, and
    // so joins the queue last.
    driver.node = &b;
    driver.events = &events;

    a.Upgrade(false);
    b.Upgrade(true);
    a.Upgrade(false);
    EXPECT_EQ(a.Progress.Value(), 2) << "levels change at once";
    EXPECT_EQ(b.Progress.Value(), 1);
    ASSERT_EQ(provider->nodeEvents.size(), 3u) << "events are sent at once";
    EXPECT_TRUE(events.empty());

    Step();
    EXPECT_EQ(b.Progress.Value(), 2);
    // The "late" mark comes first, so the commands run after LateUpdate. The calls are not merged:
    // a was upgraded twice and emits twice, with b's command between them, and the fourth entry
    // pair ends with the upgrade made in Update.
    EXPECT_EQ(events, (std::vector<std::string>{"late", "a.progress", "b.progress", "a.progress", "b.progress"}));
    Step();
    EXPECT_EQ(events.size(), 5u) << "each call emits once";
}

TEST_F(ProgressionNodeTest, ListenersOfProgressSeeEveryChangeOfTheFrame) {
    ProgressionNode& a = MakeNode("a");
    std::vector<int> seen;
    a.OnProgress.AddListener(engine::Listener<void()>::Fn([&] { seen.push_back(a.Progress.Value()); }));
    a.Upgrade(false);
    a.SetProgress(6, false);
    Step();
    // Two calls give two commands, but both run after the level has gone from 0 to 1 to 6. A
    // listener therefore reads the final level each time, not the level its own call produced.
    EXPECT_EQ(seen, (std::vector<int>{6, 6}));
}

TEST_F(ProgressionNodeTest, AnalyticsRecordCarriesNameLevelAndRewarded) {
    ProgressionNode& a = MakeNode("a");
    // Records go out during the call, so no Step is needed. The first carries level 1 and the
    // second 1 + 4 = 5: the level after the change, not the amount added.
    a.Upgrade(true);
    a.AddProgress(4, false);
    ASSERT_EQ(provider->nodeEvents.size(), 2u);
    EXPECT_EQ(provider->nodeEvents[0].Name(), "A_a");
    EXPECT_EQ(provider->nodeEvents[0].Level(), 1);
    EXPECT_TRUE(provider->nodeEvents[0].Rewarded());
    EXPECT_EQ(provider->nodeEvents[1].Level(), 5);
    EXPECT_FALSE(provider->nodeEvents[1].Rewarded());
}

// One row of the operations table. The argument is ignored for Upgrade, and reported stands for
// both the analytics record and the OnProgress command, which come together or not at all.
struct LevelCase {
    const char* name;
    int start;
    int op;  // 0 Upgrade, 1 SetProgress, 2 AddProgress
    int argument;
    int expectedLevel;
    bool reported;
};

class ProgressionNodeOperations : public ProgressionNodeTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ProgressionNodeOperations, ChangeReportAndEmission) {
    const LevelCase& c = GetParam();
    prefs().SetInt("node_n", c.start);
    ProgressionNode& n = MakeNode("n");
    // Uses up the unlock command from enabling, so events holds nothing but the result of the
    // operation.
    Step();
    Watch(n);
    int levelCalls = 0;
    n.Progress.AddListener(engine::Listener<void(const int32_t&)>::Fn([&](const int32_t&) { ++levelCalls; }));
    // Adding the listener may already have called it; the count starts from zero just before the
    // operation.
    levelCalls = 0;

    if (c.op == 0) n.Upgrade(false);
    if (c.op == 1) n.SetProgress(c.argument, false);
    if (c.op == 2) n.AddProgress(c.argument, false);
    Step();

    EXPECT_EQ(n.Progress.Value(), c.expectedLevel);
    // The level's own listeners are called only for a real change. AddProgress with 0 tells them
    // apart from the reports: the level stays 4 with no call here, yet one record and one command
    // are still expected.
    EXPECT_EQ(levelCalls, c.expectedLevel != c.start ? 1 : 0);
    EXPECT_EQ(provider->nodeEvents.size(), c.reported ? 1u : 0u);
    if (c.reported) {
        EXPECT_EQ(provider->nodeEvents[0].Level(), c.expectedLevel);
    }
    EXPECT_EQ(events.size(), c.reported ? 1u : 0u);
}

// SetProgress only moves upwards, so 2 or 5 on a level of 5 does nothing at all. AddProgress has
// no such limit, and -3 takes 4 down to 1 and is reported like a rise.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressionNodeOperations,
    ::testing::Values(LevelCase{"Upgrade", 3, 0, 0, 4, true},
                      LevelCase{"SetProgressBelowIsIgnored", 5, 1, 2, 5, false},
                      LevelCase{"SetProgressEqualIsIgnored", 5, 1, 5, 5, false},
                      LevelCase{"SetProgressAbove", 5, 1, 7, 7, true},
                      LevelCase{"AddProgress", 4, 2, 10, 14, true},
                      LevelCase{"AddProgressZeroStillReports", 4, 2, 0, 4, true},
                      LevelCase{"AddProgressNegativeLowers", 4, 2, -3, 1, true}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

TEST_F(ProgressionNodeTest, LockedNodeIgnoresEveryOperation) {
    ProgressionNode& parent = MakeNode("parent");
    // The parent unlocks at 0, below the step of 3, so the child is locked for the whole test.
    // Even SetProgress with 5 leaves it at -1 and sends nothing.
    ProgressionNode& child = MakeNode("child", &parent, 3);
    Step();
    Watch(child);
    child.Upgrade(false);
    child.SetProgress(5, false);
    child.AddProgress(2, false);
    Step();
    EXPECT_EQ(child.Progress.Value(), -1);
    EXPECT_TRUE(provider->nodeEvents.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(ProgressionNodeTest, MissingAnalyticsOnlySkipsTheEvent) {
    // The service is gone before the node exists, so the upgrade finds nobody to report to. The
    // level and the command at the frame end must not depend on it.
    RemoveAnalytics();
    ProgressionNode& a = MakeNode("a");
    Step();
    Watch(a);
    EXPECT_NO_THROW(a.Upgrade(false));
    Step();
    EXPECT_EQ(a.Progress.Value(), 1);
    EXPECT_EQ(events, std::vector<std::string>{"a.progress"});
}

TEST_F(ProgressionNodeTest, DestroyedNodeDropsItsPendingCommands) {
    ProgressionNode& a = MakeNode("a");
    Watch(a);
    a.Upgrade(false);
    // Destroys the node while its unlock and upgrade commands are still queued. The reference a is
    // dangling from here on, so the checks use just the event list and the log.
    nodes.clear();
    Step();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "EZ interrupted"), 0);
}

}  // namespace
