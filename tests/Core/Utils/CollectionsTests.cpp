/*
 * Checks small collection helpers: a stack whose elements can leave from the middle, a list
 * grouped by key, unordered removal, a for-each, groups of markable scene points, and pairs that
 * tie values to a node's unlock flag. Asking an empty stack or an empty group for an element gives
 * a default value, while a bad index or a pair without a node throws. The tests share no state;
 * those for markables use the engine fixture because their points are components that can be
 * destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Core/MVVM/ObservableData.h"
#include "Core/Utils/ExtractableStack.h"
#include "Core/Utils/ForEachUtility.h"
#include "Core/Utils/GroupedList.h"
#include "Core/Utils/ListExtensions.h"
#include "Core/Utils/Markable.h"
#include "Core/Utils/MarkablesGroup.h"
#include "Core/Utils/NodeArrayPair.h"
#include "Core/Utils/NodePair.h"
#include "engine/Asset.h"
#include "support/EngineFixture.h"

using namespace Core::Utils;

namespace {

// Lists the elements from bottom to top. Items() is called twice, so both calls have to refer to
// the same container for the range to be valid.
std::vector<std::string> Items(const ExtractableStack<std::string>& stack) {
    return {stack.Items().begin(), stack.Items().end()};
}

TEST(ExtractableStackTest, ElementsLeaveFromTheTopOrTheMiddle) {
    ExtractableStack<std::string> stack;
    for (const char* s : {"a", "b", "c"}) stack.Push(s);
    stack.Remove("b");
    EXPECT_EQ(Items(stack), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(stack.Pop(), "c");
    stack.Remove("zzz");  // nothing equal: nothing happens
    EXPECT_EQ(Items(stack), (std::vector<std::string>{"a"}));
}

TEST(ExtractableStackTest, FilteredPopTakesTheTopmostAcceptedElement) {
    ExtractableStack<std::string> stack;
    for (const char* s : {"a", "b", "c"}) stack.Push(s);
    // The filter turns down "c" at the top, so the search goes one deeper and takes "b"; "c" stays
    // where it was.
    EXPECT_EQ(stack.Pop([](const std::string& s) { return s != "c"; }), "b");
    EXPECT_EQ(Items(stack), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(stack.Pop([](const std::string&) { return false; }), "");
    EXPECT_EQ(stack.Count(), 2);

    // Equal elements: the accepted one is removed as Remove would, from the bottom.
    ExtractableStack<int> numbers;
    for (int v : {7, 1, 7, 2}) numbers.Push(v);
    // The search from the top accepts the 7 at index 2, but removal goes by equality from the
    // bottom and takes the one at index 0. So 7, 1, 7, 2 becomes 1, 7, 2.
    EXPECT_EQ(numbers.Pop([](int v) { return v == 7; }), 7);
    EXPECT_EQ((std::vector<int>{numbers.Items().begin(), numbers.Items().end()}), (std::vector<int>{1, 7, 2}));

    // Nothing accepted: an element equal to the empty value is not taken either.
    numbers.Push(0);
    // The returned 0 looks just like the stored 0, so only the count tells that nothing was taken.
    EXPECT_EQ(numbers.Pop([](int v) { return v > 100; }), 0);
    EXPECT_EQ(numbers.Count(), 4);
}

TEST(ExtractableStackTest, EmptyStackReadsAreNotErrors) {
    ExtractableStack<std::string> stack;
    std::string top = "stale";
    EXPECT_FALSE(stack.TryTop(top));
    // A failed TryTop still overwrites its output, here with the empty string.
    EXPECT_EQ(top, "");
    EXPECT_TRUE(stack.Empty());
    EXPECT_EQ(stack.Pop(), "");
    EXPECT_EQ(stack.Pop([](const std::string&) { return true; }), "");
    stack.Push("x");
    EXPECT_TRUE(stack.TryTop(top));
    EXPECT_EQ(top, "x");
    EXPECT_EQ(stack.Count(), 1);  // TryTop leaves it
}

struct Dish {
    std::string kind;
    int id;
    // Compares the id as well as the kind, so the tests can tell two dishes of one group apart.
    bool operator==(const Dish&) const = default;
};

TEST(GroupedListTest, ExtractionByPreferredKeys) {
    GroupedList<std::string, Dish> list([](const Dish& d) { return d.kind; });
    list.Add({"soup", 1});
    list.Add({"cake", 2});
    list.Add({"soup", 3});
    EXPECT_EQ(list.Count(), 3);

    Dish taken;
    // Keys are tried in this order: there is no pie, so the search falls through to soup.
    const std::vector<std::string> keys = {"pie", "soup"};
    EXPECT_TRUE(list.TryExtract(keys, taken));
    EXPECT_EQ(taken, (Dish{"soup", 3}));  // the group's last element
    EXPECT_EQ(list.GetGroup("soup"), (std::vector<Dish>{{"soup", 1}}));
    EXPECT_EQ(list.Amount("pie"), 0);  // passed over, and left behind empty
    ASSERT_EQ(list.Groups().size(), 3u);
    EXPECT_EQ(list.Data()[2].first, "pie");

    EXPECT_FALSE(list.TryExtract({"pie", "bread"}, taken));
    // A failed extraction resets the output to a default Dish; the soup taken earlier does not
    // linger in it.
    EXPECT_EQ(taken, Dish{});
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Amount("never seen"), 0);
    EXPECT_EQ(list.Count(), 2);
    // Asking for a key creates its group: soup and cake came from Add, pie and bread from
    // TryExtract, and "never seen" from Amount. The element count stays at 2.
    EXPECT_EQ(list.Groups().size(), 5u);
}

TEST(ListHelpersTest, RemoveUnorderedAtAndForEach) {
    struct Case {
        size_t index;
        std::vector<char> expected;
    };
    // The last element fills the gap, so removing index 1 from a, b, c, d gives a, d, c. Index 3
    // is the last one itself and is simply dropped.
    for (const auto& c : {Case{1, {'a', 'd', 'c'}}, Case{3, {'a', 'b', 'c'}}, Case{0, {'d', 'b', 'c'}}}) {
        std::vector<char> list = {'a', 'b', 'c', 'd'};
        ListExtensions::RemoveUnorderedAt(list, c.index);
        EXPECT_EQ(list, c.expected) << c.index;
    }
    std::vector<char> one = {'a'};
    ListExtensions::RemoveUnorderedAt(one, 0);
    EXPECT_TRUE(one.empty());
    EXPECT_THROW(ListExtensions::RemoveUnorderedAt(one, 0), std::out_of_range);

    std::vector<int> seen;
    EXPECT_THROW(ForEachUtility::ForEach(std::vector<int>{1, 2, 3, 4},
                                         [&](int v) {
                                             if (v == 3) throw std::runtime_error("stop");
                                             seen.push_back(v);
                                         }),
                 std::runtime_error);
    // The exception passes through ForEach: 3 throws before it is recorded, and 4 is not visited.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

class TestMarkablesGroup : public MarkablesGroup<Markable> {
public:
    // Fills the protected list from code, in place of authored content.
    void Set(std::vector<engine::Ref<Markable>> points) { _points = std::move(points); }
};

class MarkablesTest : public EngineTest {
protected:
    // Each point gets its own game object, so a test can destroy one and leave the others.
    Markable& Point() { return Create("point").AddComponent<Markable>(); }
};

TEST_F(MarkablesTest, GroupMarksAllAndReportsTheShare) {
    auto& group = Create("lawn").AddComponent<TestMarkablesGroup>();
    std::vector<Markable*> points = {&Point(), &Point(), &Point(), &Point()};
    group.Set({points.begin(), points.end()});

    std::vector<bool> heard;
    points[0]->IsMarked.AddListener(
        Core::MVVM::ObservableData<bool>::ValueListener::Fn([&](const bool& v) { heard.push_back(v); }));
    EXPECT_FLOAT_EQ(group.GetCompletedPercentage(), 0.0f);
    points[2]->Mark();
    // One marked point out of four.
    EXPECT_FLOAT_EQ(group.GetCompletedPercentage(), 0.25f);
    EXPECT_FALSE(group.IsAllMarked());
    group.MarkAll();
    EXPECT_TRUE(group.IsAllMarked());
    EXPECT_FLOAT_EQ(group.GetCompletedPercentage(), 1.0f);
    group.UnmarkAll();
    // The first false is heard before anything marks this point. Marking points[2] adds nothing
    // here; MarkAll and UnmarkAll add one entry each.
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));

    // A destroyed point counts as unmarked and is passed over.
    group.MarkAll();
    engine().DestroyImmediate(&points[1]->gameObject());
    EXPECT_FALSE(group.IsAllMarked());
    // The destroyed point still counts in the total: three marked out of four.
    EXPECT_FLOAT_EQ(group.GetCompletedPercentage(), 0.75f);
    group.UnmarkAll();
    EXPECT_EQ(group.Points().size(), 4u);
}

TEST_F(MarkablesTest, EmptyGroupIsAllMarkedWithAnUndefinedShare) {
    auto& group = Create("empty lawn").AddComponent<TestMarkablesGroup>();
    // No point is unmarked, so the answer is true, while the share divides zero by zero. Callers
    // that show the share have to handle NaN for an empty group.
    EXPECT_TRUE(group.IsAllMarked());
    EXPECT_TRUE(std::isnan(group.GetCompletedPercentage()));
}

// Carries only the Unlocked flag the pairs read, and takes the node's place through their second
// template parameter.
struct FakeNode : engine::Asset {
    Core::MVVM::ObservableData<bool> Unlocked{false};
};

// Pins at compile time that the node type defaults to ProgressionNode and that Node() returns a
// const reference.
static_assert(std::is_same_v<decltype(NodePair<int>().Node()), const engine::Ref<Modules::Progression::ProgressionNode>&>);

TEST(NodePairTest, UnlockFollowsTheNode) {
    FakeNode node;
    const NodePair<std::string, FakeNode> pair(&node, "grill");
    const NodeArrayPair<int, FakeNode> many(&node, {1, 2, 3});
    EXPECT_FALSE(pair.IsUnlocked());
    node.Unlocked.SetValue(true);
    // The pair was built while the node was locked, so it must read the flag at each call and not
    // keep a copy.
    EXPECT_TRUE(pair.IsUnlocked());
    EXPECT_TRUE(many.IsUnlocked());
    EXPECT_EQ(pair.Instance(), "grill");
    EXPECT_EQ(many.Instances().size(), 3u);
    EXPECT_EQ(pair.Node().Get(), &node);
    // A pair without a node throws; it does not pass for a locked one.
    EXPECT_THROW((NodePair<int, FakeNode>().IsUnlocked()), engine::MissingReferenceError);
}

}  // namespace
