/*
 * Exercises a set of components from its two sides: listeners, which get a copy of the members
 * oldest first, and walks, which go newest first and must survive changes made on the way. Members
 * carry one-letter names, so a string such as "CBA" states both content and order. Fill adds
 * members, Listen records what each notification carried, and Walk spells the members in walking
 * order. Several tests change the set from inside a listener or a loop, where the order of effects
 * matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/DependencyManagement/EntitySet.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "support/EngineFixture.h"

using Core::DependencyManagement::EntitySet;

namespace {

struct Member : engine::Behaviour {};
using Set = EntitySet<Member>;

// An empty or dead reference is spelled "?", so it shows up in the compared string instead of
// failing on the read of its name.
std::string Names(const std::vector<engine::Ref<Member>>& members) {
    std::string out;
    for (const auto& m : members) out += m ? m->name() : std::string("?");
    return out;
}

class EntitySetTest : public EngineTest {
protected:
    Set set;
    std::vector<std::string> heard;  // one entry per notification: the names oldest first

    Member& Make(const std::string& name) { return Create(name).AddComponent<Member>(); }
    // Members named by single letters, added in order.
    std::vector<Member*> Fill(const std::string& names) {
        std::vector<Member*> out;
        for (char c : names) {
            out.push_back(&Make(std::string(1, c)));
            set.Add(out.back());
        }
        // The result is in the order of the letters, so index 0 is the oldest member.
        return out;
    }
    // Searches the set and not the scene, so objects left over from an earlier case with the same
    // letter are not found. Gives null if no live member has the name.
    Member* Find(char name) {
        for (const auto& m : set.Items())
            if (m && m->name() == std::string(1, name)) return m.Get();
        return nullptr;
    }
    // Adding a listener calls it at once with the current members, so heard already holds one
    // entry on return. Tests interested only in later changes clear it first.
    void Listen() {
        set.AddListener(Set::ChangeListener::Fn([this](const Set::Members& m) { heard.push_back(Names(m)); }));
    }
    std::string Walk() {
        std::string out;
        for (Member* m : set) out += m->name();
        return out;
    }
};

TEST_F(EntitySetTest, ListenersGetMembersOldestFirstWhileWalksGoNewestFirst) {
    Fill("ABC");
    Listen();
    EXPECT_EQ(heard, (std::vector<std::string>{"ABC"}));
    EXPECT_EQ(Walk(), "CBA");
    EXPECT_EQ(set.Count(), 3);
    EXPECT_TRUE(set.Contains(Find('B')));
}

TEST_F(EntitySetTest, OnlyRealChangesNotify) {
    auto members = Fill("AB");
    auto& stranger = Make("X");
    Listen();
    heard.clear();

    // A duplicate, a stranger and null each leave the set as it is, so none of the three calls may
    // notify.
    set.Add(members[0]);
    EXPECT_FALSE(set.Remove(&stranger));
    set.Add(nullptr);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(set.Count(), 2);

    EXPECT_TRUE(set.Remove(members[0]));
    set.Add(members[0]);  // back in, now the newest
    EXPECT_EQ(heard, (std::vector<std::string>{"B", "BA"}));
    EXPECT_FALSE(set.Contains(&stranger));
}

TEST_F(EntitySetTest, ClearNotifiesEvenWhenAlreadyEmpty) {
    Fill("AB");
    Listen();
    // The first entry, "AB", comes from Listen; each Clear then adds an empty one, the second
    // although nothing was left to remove.
    set.Clear();
    set.Clear();
    EXPECT_EQ(heard, (std::vector<std::string>{"AB", "", ""}));
    EXPECT_EQ(set.Count(), 0);
}

TEST_F(EntitySetTest, ListenerIsHeldOnceAndReaddingMovesItToTheEnd) {
    Fill("A");
    std::string order;
    auto first = Set::ChangeListener::Fn([&](const Set::Members&) { order += "1"; });
    auto second = Set::ChangeListener::Fn([&](const Set::Members&) { order += "2"; });
    set.AddListener(first);
    set.AddListener(second);
    // Adding first again takes it from the front and puts it behind second, so the next change
    // writes "21", not "12" or "121".
    set.AddListener(first);
    // Drops the digits written by the immediate calls on adding, leaving only those caused by the
    // change under test.
    order.clear();
    Fill("B");
    EXPECT_EQ(order, "21");

    set.RemoveListener(first);
    order.clear();
    Fill("C");
    EXPECT_EQ(order, "2");
}

TEST_F(EntitySetTest, ListenerExceptionReachesTheCallerAndStopsTheRest) {
    int later = 0;
    set.AddListener(Set::ChangeListener::Fn([](const Set::Members& m) {
        // The set is still empty when this listener is added, so the immediate call passes and
        // only the later Add throws.
        if (!m.empty()) throw std::runtime_error("listener failed");
    }));
    set.AddListener(Set::ChangeListener::Fn([&](const Set::Members&) { ++later; }));
    later = 0;
    auto& a = Make("A");
    EXPECT_THROW(set.Add(&a), std::runtime_error);
    EXPECT_EQ(later, 0);
    // The member is stored before the listeners are called, and an exception from one of them does
    // not undo that.
    EXPECT_TRUE(set.Contains(&a)) << "the change itself stands";
}

TEST_F(EntitySetTest, ListenerMayChangeTheSetWhileReadingItsCopy) {
    Fill("AB");
    std::vector<std::string> seen;
    set.AddListener(Set::ChangeListener::Fn([&](const Set::Members& m) {
        // Removing A here notifies this listener again before the outer call has gone on. The
        // inner call records "BC" first, then the outer one records its unchanged copy "ABC". The
        // size test also ends the recursion, since the inner call sees two members.
        if (m.size() == 3) set.Remove(m.front().Get());
        seen.push_back(Names(m));
    }));
    Fill("C");
    EXPECT_EQ(seen, (std::vector<std::string>{"AB", "BC", "ABC"}));
    EXPECT_EQ(Walk(), "CB");
}

// Each walk over ABCDE (newest first: E D C B A); on reaching `at`, the listed members leave
// or join. A shared cursor would visit D twice in "older", for one.
TEST_F(EntitySetTest, ChangesDuringAWalkNeitherSkipNorRepeatMembers) {
    // One row: on reaching `at`, each letter of `remove` leaves and each letter of `add` joins.
    // `visited` is the full expected walk, including the names seen before the change.
    struct Case {
        const char* name;
        char at;
        std::string remove;
        std::string add;
        std::string visited;
    };
    // Counted from the oldest as 0, D is at 3. In "older", B leaves from 1 and D slides to 2, so
    // the walk must go on at 1, where C now is, and ends as EDCA. In "joining member", F becomes
    // the newest, a place the walk has already passed, so it is not visited.
    const Case cases[] = {
        {"current", 'C', "C", "", "EDCBA"},
        {"older", 'D', "B", "", "EDCA"},
        {"next older", 'D', "C", "", "EDBA"},
        {"newer, visited", 'C', "E", "", "EDCBA"},
        {"current and oldest", 'C', "CA", "", "EDCB"},
        {"every member", 'D', "ABCDE", "", "ED"},
        {"joining member", 'C', "", "F", "EDCBA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the set only; the objects of the previous case stay in the scene.
        set.Clear();
        Fill("ABCDE");
        std::string visited;
        for (Member* m : set) {
            visited += m->name();
            if (m->name()[0] != c.at) continue;
            for (char r : c.remove) set.Remove(Find(r));
            for (char a : c.add) set.Add(&Make(std::string(1, a)));
        }
        EXPECT_EQ(visited, c.visited);
    }
}

TEST_F(EntitySetTest, NestedWalkLeavesTheOuterWalkIntact) {
    Fill("ABCDE");
    std::string outer, inner;
    for (Member* m : set) {
        outer += m->name();
        if (m->name() != "D") continue;
        for (Member* n : set) {
            inner += n->name();
            // The inner walk has passed B already and stays complete, while the outer one,
            // standing on D, has yet to reach it and must go from C straight to A.
            if (n->name() == "A") set.Remove(Find('B'));  // older than the outer cursor
        }
    }
    EXPECT_EQ(inner, "EDCBA");
    EXPECT_EQ(outer, "EDCA");
}

TEST_F(EntitySetTest, ClearDuringAWalkEndsIt) {
    Fill("ABC");
    std::string visited;
    for (Member* m : set) {
        visited += m->name();
        set.Clear();
    }
    EXPECT_EQ(visited, "C");
}

TEST_F(EntitySetTest, EnumeratorStepsResetsAndReportsALeftMemberAsNone) {
    Fill("AB");
    auto walk = set.GetEnumerator();
    EXPECT_EQ(walk.Current(), nullptr);
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current()->name(), "B");
    // Once B has left, Current gives null, but the walk keeps its place and the next step arrives
    // at A.
    set.Remove(walk.Current());
    EXPECT_EQ(walk.Current(), nullptr);
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current()->name(), "A");
    EXPECT_FALSE(walk.MoveNext());
    EXPECT_FALSE(walk.MoveNext());
    walk.Dispose();  // does nothing: the walk can still be reset
    // Starts again from the newest member, which is now A because B has left.
    walk.Reset();
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current()->name(), "A");
}

TEST_F(EntitySetTest, MemberDestroyedWithoutLeavingIsSkippedByWalks) {
    Fill("ABC");
    // Member has no code that takes it out of the set, so its dead entry stays: walks pass over
    // it, but Count still includes it.
    engine().DestroyImmediate(&Find('B')->gameObject());
    Step();
    EXPECT_EQ(Walk(), "CA");
    EXPECT_EQ(set.Count(), 3);
}

TEST_F(EntitySetTest, CollectionContractExtras) {
    EXPECT_FALSE(set.IsReadOnly());
    std::vector<engine::Ref<Member>> out(1);
    // The set is empty and the target has room for one, so the error cannot come from a lack of
    // space.
    EXPECT_THROW(set.CopyTo(std::span<engine::Ref<Member>>(out), 0), std::logic_error);
}

}  // namespace
