/*
 * Listeners bind a receiver and a method, or a lambda, into a value that can be compared, and a
 * ListenerList stores and calls them. The tests pin down when two listeners count as equal, since
 * Add and Remove both rest on that, and what a list does with entries whose receiver has died.
 * They also cover changes made to a list while it is being invoked.
 */
#include <gtest/gtest.h>

#include <new>

#include "engine/Listener.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Counter : Behaviour {
    int calls = 0;
    int last = 0;
    void OnValue(int v) {
        ++calls;
        last = v;
    }
    // Adds 100 so that a call to the wrong method would stand out in the count.
    void OnOther(int) { calls += 100; }
};

struct PlainReceiver {
    int calls = 0;
    void OnValue(int) { ++calls; }
};

using IntListener = Listener<void(int)>;

// An engine object built in caller-given storage, so a successor can take the same address.
struct Slotted : Object {
    int calls = 0;
    void OnValue(int) { ++calls; }
};

}  // namespace

class ListenerTest : public EngineTest {};

TEST_F(ListenerTest, IdentityIsReceiverAndMethod) {
    auto& go = Create();
    auto& a = go.AddComponent<Counter>();
    auto& b = go.AddComponent<Counter>();
    EXPECT_EQ(IntListener::Of<&Counter::OnValue>(a), IntListener::Of<&Counter::OnValue>(&a));
    EXPECT_FALSE(IntListener::Of<&Counter::OnValue>(a) == IntListener::Of<&Counter::OnValue>(b));
    EXPECT_FALSE(IntListener::Of<&Counter::OnValue>(a) == IntListener::Of<&Counter::OnOther>(a));
    // A lambda has no receiver and method to compare, so the listener gets its identity when it is
    // made: copies are equal, a second one from identical code is not.
    auto fn = IntListener::Fn([](int) {});
    auto copy = fn;
    EXPECT_EQ(fn, copy);
    EXPECT_FALSE(fn == IntListener::Fn([](int) {}));
}

TEST_F(ListenerTest, ListKeepsOneOfEachAndRemovesByNamingTheMethodAgain) {
    auto& c = Create().AddComponent<Counter>();
    ListenerList<void(int)> list;
    EXPECT_TRUE(list.Add(IntListener::Of<&Counter::OnValue>(c)));
    // An equal listener is already in the list, so Add returns false and the next Invoke calls the
    // method once.
    EXPECT_FALSE(list.Add(IntListener::Of<&Counter::OnValue>(c)));
    list.Invoke(7);
    EXPECT_EQ(c.calls, 1);
    EXPECT_EQ(c.last, 7);
    EXPECT_TRUE(list.Remove(IntListener::Of<&Counter::OnValue>(c)));
    list.Invoke(8);
    EXPECT_EQ(c.calls, 1);
}

TEST_F(ListenerTest, DeadReceiversAreSkippedAndDropped) {
    auto& go = Create();
    auto& c = go.AddComponent<Counter>();
    PlainReceiver plain;
    ListenerList<void(int)> list;
    list.Add(IntListener::Of<&Counter::OnValue>(c));
    list.Add(IntListener::Of<&PlainReceiver::OnValue>(plain));
    int ownedCalls = 0;
    // Ties the lambda to go, so it ends with that object.
    list.Add(IntListener::Fn(go, [&](int) { ++ownedCalls; }));
    engine().DestroyImmediate(&go);
    // Of the three added, the component's method and the owned lambda died with go; the plain
    // receiver has no engine lifetime to track and stays.
    EXPECT_EQ(list.Count(), 1u);
    list.Invoke(1);  // must not touch the freed component
    EXPECT_EQ(plain.calls, 1);
    EXPECT_EQ(ownedCalls, 0);
}

TEST_F(ListenerTest, ChangesDuringAWalk) {
    ListenerList<void(int)> list;
    std::vector<std::string> order;
    IntListener second = IntListener::Fn([&](int) { order.push_back("second"); });
    IntListener added = IntListener::Fn([&](int) { order.push_back("added"); });
    list.Add(IntListener::Fn([&](int) {
        order.push_back("first");
        list.Remove(second);  // removed entries are skipped
        list.Add(added);      // added ones wait for the next walk
    }));
    list.Add(second);
    // The first walk calls one listener: second is removed before its turn and added has to wait.
    // The next walk calls both that remain.
    list.Invoke(0);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    order.clear();
    list.Invoke(0);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "added"}));
}

TEST_F(ListenerTest, RemovingTakesTheLiveSubscriptionOfAReusedAddress) {
    alignas(Slotted) unsigned char storage[sizeof(Slotted)];
    ListenerList<void(int)> list;
    auto* dead = new (storage) Slotted();
    list.Add(IntListener::Of<&Slotted::OnValue>(dead));  // never unsubscribes
    dead->~Slotted();
    auto* live = new (storage) Slotted();
    // Same address and method as the dead entry, yet not a duplicate, because the object there is
    // a new one.
    EXPECT_TRUE(list.Add(IntListener::Of<&Slotted::OnValue>(live)));
    // Has to pick the live entry and not the dead one with the same address; otherwise the call
    // below would still reach live.
    EXPECT_TRUE(list.Remove(IntListener::Of<&Slotted::OnValue>(live)));
    list.Invoke(2);
    EXPECT_EQ(live->calls, 0);
    EXPECT_TRUE(list.Empty());
    // Built with placement new in local storage, so the destructor must be called by hand.
    live->~Slotted();
}
