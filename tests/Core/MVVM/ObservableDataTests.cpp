/*
 * Checks the notification rules of ObservableData, which holds a value and calls a new listener at
 * once, and of ObservableCommand, which has no value and calls listeners only on Emit. Listeners
 * write into a shared journal, so a test can compare who was called, with what and in which order.
 * Tests of ObservableData often clear the journal after subscribing to drop the entries of the
 * immediate calls. The harder cases change the observable from within its own listener: removing,
 * adding, writing again, or destroying it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "support/EngineFixture.h"

using Core::MVVM::ObservableCommand;
using Core::MVVM::ObservableData;

namespace {

// Records "<tag>:<value>" into a shared journal so ordering across listeners is visible.
struct Recorder {
    // Not owned: the journal belongs to the fixture and is shared by its recorders.
    std::vector<std::string>* journal;
    std::string tag;
    void OnValue(int value) { journal->push_back(tag + ":" + std::to_string(value)); }
    void OnCommand() { journal->push_back(tag); }
    void OnPayload(const std::string& payload) { journal->push_back(tag + ":" + payload); }
};

// A receiver owned by the engine, so that a test can destroy it while it is still subscribed.
struct ListeningBehaviour : engine::Behaviour {
    int calls = 0;
    void OnValue(int) { ++calls; }
};

using IntListener = ObservableData<int>::ValueListener;

class ObservableDataTest : public EngineTest {
protected:
    // Declared before the recorders that point to it, so it is built first and destroyed last.
    std::vector<std::string> journal;
    Recorder a{&journal, "a"};
    Recorder b{&journal, "b"};
    Recorder c{&journal, "c"};
};

TEST_F(ObservableDataTest, NewListenerIsCalledAtOnceAndEachChangeOncePerListenerInOrder) {
    ObservableData<int> data(3);
    data.AddListener<&Recorder::OnValue>(&a);
    data.AddListener<&Recorder::OnValue>(&b);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:3", "b:3"}));

    journal.clear();
    data.SetValue(3);
    EXPECT_TRUE(journal.empty()) << "an equal value notifies nobody";

    data.SetValue(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:4", "b:4"}));
    EXPECT_EQ(data.Value(), 4);
}

TEST_F(ObservableDataTest, ResubscribingTheSamePairMovesItToTheEndWithoutDoubling) {
    ObservableData<int> data(0);
    data.AddListener<&Recorder::OnValue>(&a);
    data.AddListener<&Recorder::OnValue>(&b);
    // Listeners are equal when method and receiver are equal, so this one replaces the first entry
    // of a. It goes to the end of the list, hence b before a below, and the count stays 2.
    data.AddListener(IntListener::Of<&Recorder::OnValue>(&a));  // a separately made, equal listener
    EXPECT_EQ(data.ListenerCount(), 2u);

    journal.clear();
    data.SetValue(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:1", "a:1"}));

    // Removal goes by equality too, so no handle from the subscription has to be kept.
    data.RemoveListener(IntListener::Of<&Recorder::OnValue>(&b));
    journal.clear();
    data.SetValue(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:2"}));
}

TEST_F(ObservableDataTest, UnsetListenerIsIgnored) {
    ObservableData<int> data(0);
    // A default-made listener has no target. It is turned away on adding, so it does not count as
    // a listener either.
    data.AddListener(IntListener());
    EXPECT_EQ(data.ListenerCount(), 0u);
    data.SetValue(1);  // nothing to call, nothing thrown
}

TEST_F(ObservableDataTest, ThrowingListenerIsLoggedAndEndsThatNotificationOnly) {
    ObservableData<int> data(0);
    data.AddListener<&Recorder::OnValue>(&a);
    // It throws only for 5, so the immediate call with 0 passes and the subscription goes through
    // normally.
    data.AddListener(IntListener::Fn([](int v) {
        if (v == 5) throw std::runtime_error("listener failed");
    }));
    data.AddListener<&Recorder::OnValue>(&c);
    journal.clear();

    EXPECT_NO_THROW(data.SetValue(5));
    // c comes after the throwing listener and misses the value 5. The value itself is stored all
    // the same, and SetValue returns normally to its caller.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:5"}));
    EXPECT_EQ(data.Value(), 5);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "listener failed"), 1);

    journal.clear();
    data.SetValue(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:6", "c:6"})) << "the next notification runs in full";
}

TEST_F(ObservableDataTest, ExceptionOfTheImmediateCallReachesTheSubscriberWhichStaysSubscribed) {
    ObservableData<int> data(1);
    int calls = 0;
    auto listener = IntListener::Fn([&](int v) {
        ++calls;
        if (v == 1) throw std::runtime_error("first call failed");
    });
    // Unlike in SetValue, the exception is passed on to the caller and not logged. The listener is
    // already on the list by then, so it hears the next change: one call here and one for 2.
    EXPECT_THROW(data.AddListener(listener), std::runtime_error);
    EXPECT_TRUE(data.HasListener(listener));
    data.SetValue(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(ObservableDataTest, TouchNotifiesWithTheUnchangedValue) {
    ObservableData<std::vector<int>> data(std::vector<int>{1});
    std::vector<size_t> sizes;
    data.AddListener(ObservableData<std::vector<int>>::ValueListener::Fn(
        [&](const std::vector<int>& v) { sizes.push_back(v.size()); }));
    // Changing the value in place notifies nobody; only Touch does. The sizes are 1 from the
    // subscription, then 2 for each Touch, as Touch does not compare values.
    data.MutableValue().push_back(2);
    data.Touch();
    data.Touch();
    EXPECT_EQ(sizes, (std::vector<size_t>{1, 2, 2}));
}

TEST_F(ObservableDataTest, ChangesDuringANotificationTakeEffectFromTheNextOne) {
    ObservableData<int> data(0);
    IntListener late = IntListener::Of<&Recorder::OnValue>(&c);
    // A notification goes through the list as it was at its start. So b still hears 1 although it
    // has just been removed, and c appears only through its immediate call, not a second time.
    data.AddListener(IntListener::Fn([&](int v) {
        journal.push_back("x:" + std::to_string(v));
        if (v == 1) {
            data.RemoveListener(IntListener::Of<&Recorder::OnValue>(&b));
            data.AddListener(late);  // its immediate call still happens
        }
    }));
    data.AddListener<&Recorder::OnValue>(&b);
    journal.clear();

    data.SetValue(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"x:1", "c:1", "b:1"}));

    journal.clear();
    data.SetValue(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"x:2", "c:2"}));
}

TEST_F(ObservableDataTest, NestedWriteRunsToItsEndAndTheOuterGoesOnWithItsOwnValue) {
    ObservableData<int> data(0);
    // The write of 2 inside the listener notifies everyone before the outer call goes on to b with
    // 1. The last value b hears is therefore 1 while the observable holds 2; a listener that needs
    // the current value has to read Value().
    data.AddListener(IntListener::Fn([&](int v) {
        journal.push_back("first:" + std::to_string(v));
        if (v == 1) data.SetValue(2);
    }));
    data.AddListener<&Recorder::OnValue>(&b);
    journal.clear();

    data.SetValue(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:1", "first:2", "b:2", "b:1"}));
    EXPECT_EQ(data.Value(), 2);
}

TEST_F(ObservableDataTest, NestedWriteKeepsTheOuterValueForTypesThatOwnMemory) {
    ObservableData<std::string> data("");
    std::vector<std::string> seen;
    using L = ObservableData<std::string>::ValueListener;
    // The texts are too long for the usual small-string buffer. If the outer notification passed
    // on a reference to the stored text, the second listener would see the new text twice, so the
    // outer value has to be kept apart.
    data.AddListener(L::Fn([&](const std::string& v) {
        if (v == "a long enough text to live on the heap") data.SetValue("another text, also long enough for the heap");
    }));
    data.AddListener(L::Fn([&](const std::string& v) { seen.push_back(v); }));
    seen.clear();
    data.SetValue("a long enough text to live on the heap");
    EXPECT_EQ(seen, (std::vector<std::string>{"another text, also long enough for the heap",
                                              "a long enough text to live on the heap"}));
}

TEST_F(ObservableDataTest, ListenerWhoseReceiverWasDestroyedIsSkipped) {
    ObservableData<int> data(0);
    auto& go = Create("listener");
    auto& receiver = go.AddComponent<ListeningBehaviour>();
    data.AddListener<&ListeningBehaviour::OnValue>(&receiver);
    data.AddListener<&Recorder::OnValue>(&b);
    EXPECT_EQ(receiver.calls, 1);

    // The listener is not removed by hand. The observable notices that the receiver is gone, skips
    // it without an exception and no longer counts it.
    engine().DestroyImmediate(&go);
    Step();  // frees the destroyed objects
    journal.clear();
    data.SetValue(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:1"}));
    EXPECT_EQ(data.ListenerCount(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(ObservableDataTest, DestroyedFromItsOwnListenerTheNotificationStillEndsCleanly) {
    auto data = std::make_unique<ObservableData<int>>(0);
    // The check for 1 keeps the immediate call with 0 from destroying the observable while
    // AddListener is still running.
    data->AddListener(IntListener::Fn([&](int v) {
        if (v == 1) data.reset();
    }));
    data->AddListener<&Recorder::OnValue>(&b);
    journal.clear();
    data->SetValue(1);
    EXPECT_EQ(data, nullptr);
    // b is still called after the object is gone, so the running notification must not depend on
    // the observable's own members.
    EXPECT_EQ(journal, (std::vector<std::string>{"b:1"}));
}

TEST_F(ObservableDataTest, NotANumberEqualsItself) {
    ObservableData<float> data(std::numeric_limits<float>::quiet_NaN());
    int calls = 0;
    data.AddListener(ObservableData<float>::ValueListener::Fn([&](float) { ++calls; }));
    // NaN is not equal to itself under ==, so a plain comparison would notify on each such write.
    // The single call is the one made on subscription.
    data.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(calls, 1);
}

// Reuses the journal and the recorders under a suite name of its own.
class ObservableCommandTest : public ObservableDataTest {};

TEST_F(ObservableCommandTest, ListenersRunOncePerEmissionInOrderAndNeverOnSubscription) {
    ObservableCommand<> command;
    command.AddListener<&Recorder::OnCommand>(&a);
    command.AddListener<&Recorder::OnCommand>(&b);
    command.AddListener<&Recorder::OnCommand>(&a);  // moved to the end, not doubled
    EXPECT_TRUE(journal.empty());

    command.Emit();
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a"}));
    // The journal is not cleared in between, so the second emission adds just one more a.
    command.RemoveListener<&Recorder::OnCommand>(&b);
    command.Emit();
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a", "a"}));
}

TEST_F(ObservableCommandTest, PayloadReachesEveryListenerAndAThrowEndsTheEmission) {
    ObservableCommand<std::string> command;
    using L = ObservableCommand<std::string>::CommandListener;
    command.AddListener<&Recorder::OnPayload>(&a);
    command.AddListener(L::Fn([](const std::string& p) {
        if (p == "boom") throw std::runtime_error("emission failed");
    }));
    command.AddListener<&Recorder::OnPayload>(&c);

    command.Emit("hi");
    // a hears "boom" before the throw and c, which comes after it, does not; Emit logs the
    // exception and returns normally.
    EXPECT_NO_THROW(command.Emit("boom"));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:hi", "c:hi", "a:boom"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "emission failed"), 1);
}

TEST_F(ObservableCommandTest, EmittingWithoutListenersDoesNothing) {
    ObservableCommand<> command;
    ObservableCommand<int> payload;
    command.Emit();
    payload.Emit(3);
    EXPECT_EQ(command.ListenerCount(), 0u);
    EXPECT_TRUE(log.entries.empty());
}

}  // namespace
