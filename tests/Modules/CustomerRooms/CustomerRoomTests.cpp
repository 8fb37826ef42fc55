// Service rooms as timelines: marking, stopping, suit changes, pollution and the resume hold.
#include <gtest/gtest.h>

#include "Modules/CustomerRooms/CustomerRoomResumeTrigger.h"
#include "Modules/CustomerRooms/FittingRoom.h"
#include "Modules/CustomerRooms/ModelCustomerShower.h"
#include "Modules/CustomerRooms/ServiceFittingRooms.h"
#include "Modules/CustomerRooms/ServiceShowerRooms.h"
#include "Modules/CustomerRooms/ShowerRoom.h"
#include "Modules/Stacking/StackingFixture.h"

namespace rooms_test {
namespace {

using Modules::CustomerRooms::CustomerRoomResumeTrigger;
using Modules::CustomerRooms::FittingRoom;
using Modules::CustomerRooms::FittingRoomType;
using Modules::CustomerRooms::ServiceFittingRooms;
using Modules::CustomerRooms::ServiceShowerRooms;
using Modules::CustomerRooms::ShowerRoom;
using Modules::TriggerSystem::SignalTrigger;
using Modules::TriggerSystem::TriggerState;
using stacking_test::VMStackableBatchMulti;

// Shared helpers for the room tests: they build rooms and the services that mark them, and drive
// reservations and resume zones by hand. A reservation is a flag going up and down, and a hold is
// a series of trigger signals, so no customer or player has to walk anywhere.
class RoomTest : public stacking_test::StackingTest {
protected:
    template <class R>
    R& MakeRoom(const char* name, float duration = 5.0f, int stopCount = 5,
                FittingRoomType type = FittingRoomType::Outwear) {
        engine::GameObject& go = Create(name);
        // Inactive until the fields, the customer point and the resume zone are in place, so the
        // room finds them when it comes up.
        go.SetActive(false);
        R& room = go.template AddComponent<R>();
        room._duration = duration;
        room._stopCount = stopCount;
        room._garbageBatch = &MakeBatch({crate}, 8, glm::vec3(0, 0, 8));
        engine::GameObject& point = Create("Point");
        point.transform().SetParent(&go.transform(), false);
        room._customerPoint = &point.transform();
        // Only a fitting room has its type set. The branch is dropped at compile time for other
        // rooms, so they need no _type member.
        if constexpr (std::is_same_v<R, FittingRoom>) room._type = type;
        engine::GameObject& zone = Create("Resume");
        zone.transform().SetParent(&go.transform(), false);
        zone.AddComponent<CustomerRoomResumeTrigger>();
        go.SetActive(true);
        return room;
    }
    CustomerRoomResumeTrigger& Zone(engine::Component& room) {
        return *room.GetComponentInChildren<CustomerRoomResumeTrigger>(true);
    }
    // Creates a service with a limit on how many rooms may be blocked at once. Tests that use one
    // call this after making their rooms.
    template <class S>
    S& MakeService(int max = 2) {
        engine::GameObject& go = Create("Service");
        go.SetActive(false);
        S& service = go.template AddComponent<S>();
        service._maxStoppedRoomsCount = max;
        go.SetActive(true);
        return service;
    }
    // One customer walks in, is served until done, and walks out.
    template <class R>
    void Reserve(R& room) {
        room.IsReserved.SetValue(true);
        room.IsReserved.SetValue(false);
    }
    static void Signal(CustomerRoomResumeTrigger& zone, TriggerState state) {
        zone.ChannelTrigger.Emit(SignalTrigger(nullptr, nullptr, state));
    }
    // Frames of one actor standing in the zone (Enter, then Stay).
    void Hold(CustomerRoomResumeTrigger& zone, int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            Signal(zone, i == 0 ? TriggerState::Enter : TriggerState::Stay);
        }
    }
};

TEST_F(RoomTest, EveryFifthReservationMarksWhileFewerThanTwoAreBlocked) {
    auto& a = MakeRoom<FittingRoom>("A");
    auto& b = MakeRoom<FittingRoom>("B");
    auto& c = MakeRoom<FittingRoom>("C");
    // A stopCount of 0 turns marking off, while passing customers are still counted.
    auto& never = MakeRoom<FittingRoom>("Never", 5.0f, 0);
    MakeService<ServiceFittingRooms>();
    for (int i = 1; i <= 4; ++i) Reserve(a);
    EXPECT_FALSE(a.MustBeStopped.Value());
    Reserve(a);
    EXPECT_TRUE(a.MustBeStopped.Value());  // the 5th
    for (int i = 0; i < 5; ++i) Reserve(a);  // the 10th while marked: no second mark, still marked
    EXPECT_TRUE(a.MustBeStopped.Value());
    // Clearing the mark also frees a place under the limit of two, so room A can be marked again
    // and room B after it.
    a.MustBeStopped.SetValue(false);
    for (int i = 0; i < 5; ++i) Reserve(a);  // the 15th marks again
    EXPECT_TRUE(a.MustBeStopped.Value());
    // With A still marked, B becomes the second blocked room and the limit is reached.
    for (int i = 0; i < 5; ++i) Reserve(b);
    EXPECT_TRUE(b.MustBeStopped.Value());
    for (int i = 0; i < 5; ++i) Reserve(c);  // two are blocked already
    EXPECT_FALSE(c.MustBeStopped.Value());
    for (int i = 0; i < 10; ++i) Reserve(never);
    EXPECT_FALSE(never.MustBeStopped.Value());
    EXPECT_EQ(never.PassedCustomersCount.Value(), 10);
}

TEST_F(RoomTest, FittingServiceCountsOnlyItsTypeButMarksAny) {
    // The type is given explicitly because MakeRoom builds outwear rooms by default.
    auto& shoes = MakeRoom<FittingRoom>("Shoes", 5.0f, 5, FittingRoomType::Shoes);
    auto& outwear = MakeRoom<FittingRoom>("Outwear");
    MakeService<ServiceFittingRooms>(1);  // Outwear filter
    for (int i = 0; i < 5; ++i) Reserve(outwear);
    EXPECT_TRUE(outwear.MustBeStopped.Value());
    // The Outwear service listens only to outwear rooms: the shoes room's own count marks nothing.
    for (int i = 0; i < 5; ++i) Reserve(shoes);
    EXPECT_FALSE(shoes.MustBeStopped.Value());
}

TEST_F(RoomTest, MarkedFittingRoomStopsAtDrawnPointAndCompletesAfterResume) {
    // With a stopCount of 1 the first reservation already marks the room.
    auto& room = MakeRoom<FittingRoom>("Washroom", 5.0f, 1);
    MakeService<ServiceFittingRooms>();
    room.IsReserved.SetValue(true);
    ASSERT_TRUE(room.MustBeStopped.Value());
    // The stopping point is drawn when the room is marked, so it can be read before the service
    // starts.
    EXPECT_GE(room.ProgressToStop(), 0.6f);
    EXPECT_LE(room.ProgressToStop(), 0.8f);
    room.IsReserved.SetValue(false);
    room.InProgress.SetValue(true);
    room.StartServiceTimer();
    // Twice the 5 s duration: an unmarked room would long be complete, while this one must still
    // be standing at its stop.
    StepSeconds(10.0);
    EXPECT_TRUE(room.IsStopped.Value());
    EXPECT_FALSE(room.IsServiceCompleted.Value());
    EXPECT_LE(room.Progress.Value(), 0.99f);
    EXPECT_GE(room.Progress.Value(), room.ProgressToStop());
    // The room halts on the first frame at or past the drawn point. A frame is a small part of 5
    // s, so the overshoot stays well under 0.02.
    EXPECT_LT(room.Progress.Value(), room.ProgressToStop() + 0.02f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Washroom stopped"));
    // The hold must run in full in one go. Completing it clears both the stop and the mark, so the
    // room does not halt again in the same service.
    Hold(Zone(room), 182);  // 3 s of stays after the entering frame (and a frame for rounding)
    EXPECT_FALSE(room.IsStopped.Value());
    EXPECT_FALSE(room.MustBeStopped.Value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Washroom resumed"));
    // The earliest stop is at 0.6, which leaves 0.4 of 5 s, so 2 s finishes the service for every
    // drawn point.
    StepSeconds(2.0);
    EXPECT_TRUE(room.IsServiceCompleted.Value());
}

TEST_F(RoomTest, WideStopRangeIsClampedBelowCompletion) {
    auto& room = MakeRoom<FittingRoom>("Room", 1.0f, 1);
    // Both bounds sit at completion itself, where a stop would collide with the end of the
    // service. The range must be set before the reservation, because that is when the point is
    // drawn.
    room._randomProgressToStop = {1.0f, 1.0f};
    MakeService<ServiceFittingRooms>();
    room.IsReserved.SetValue(true);
    room.IsReserved.SetValue(false);
    room.InProgress.SetValue(true);
    room.StartServiceTimer();
    StepSeconds(2.0);
    EXPECT_TRUE(room.IsStopped.Value());  // at 0.99, not held for ever
    EXPECT_FLOAT_EQ(room.Progress.Value(), 0.99f);
}

TEST_F(RoomTest, SuitChangesOncePerServiceAtThreeTenths) {
    // No service exists in this test, so the room is never marked and its timer runs through
    // without a stop.
    auto& room = MakeRoom<FittingRoom>("Room", 1.0f);
    int changes = 0;
    float at = -1.0f;
    // The listener captures locals by reference and is therefore removed before the test ends. It
    // records the progress at the moment of the event, not after the step.
    auto listener = engine::Listener<void()>::Fn([&] {
        ++changes;
        at = room.Progress.Value();
    });
    room.ChangeSuit.AddListener(listener);
    room.InProgress.SetValue(true);
    room.StartServiceTimer();
    // With a duration of 1 s, seconds equal progress: 0.25 is before the change at 0.3, and the
    // next step to 0.35 is past it.
    StepSeconds(0.25);
    EXPECT_EQ(changes, 0);
    StepSeconds(0.1);
    EXPECT_EQ(changes, 1);
    EXPECT_GE(at, 0.3f);
    // Runs past the end of the service to show that the change does not repeat.
    StepSeconds(1.0);
    EXPECT_EQ(changes, 1);
    // Ends the first service and lets a frame pass before the next one starts, after which the
    // suit may change once more.
    room.InProgress.SetValue(false);
    Step();
    room.InProgress.SetValue(true);
    room.StartServiceTimer();
    StepSeconds(0.5);
    EXPECT_EQ(changes, 2);
    room.ChangeSuit.RemoveListener(listener);
}

TEST_F(RoomTest, MarkedShowerCompletesThenStaysStopped) {
    // A marked shower differs from a marked fitting room: it serves its customer to the end and
    // only then stops, so no one is held inside at a partial progress.
    auto& shower = MakeRoom<ShowerRoom>("Shower", 1.0f, 1);
    MakeService<ServiceShowerRooms>();
    shower.IsReserved.SetValue(true);
    shower.IsReserved.SetValue(false);
    ASSERT_TRUE(shower.MustBeStopped.Value());
    shower.InProgress.SetValue(true);
    shower.StartServiceTimer();
    StepSeconds(1.1);
    EXPECT_TRUE(shower.IsServiceCompleted.Value());
    EXPECT_TRUE(shower.IsStopped.Value());
    shower.ResetServiceTimer();
    shower.InProgress.SetValue(false);
    // The service is reset and no longer in progress, so the stop alone keeps the room unavailable
    // until the hold is done.
    EXPECT_FALSE(shower.CheckAvailabile());
    Hold(Zone(shower), 182);
    EXPECT_TRUE(shower.CheckAvailabile());
}

TEST_F(RoomTest, GarbagePollutesUntilThePileIsEmptied) {
    auto& room = MakeRoom<ShowerRoom>("Room");
    EXPECT_TRUE(room.CheckAvailabile());
    int polluted = 0, cleaned = 0;
    // Counting the events, besides reading the flag, shows that each change is announced exactly
    // once.
    auto onPolluted = engine::Listener<void()>::Fn([&] { ++polluted; });
    auto onCleaned = engine::Listener<void()>::Fn([&] { ++cleaned; });
    room.RoomPolluted.AddListener(onPolluted);
    room.RoomCleaned.AddListener(onCleaned);
    room.DropGarbage(room.Tf());
    EXPECT_TRUE(room.IsPolluted.Value());
    EXPECT_FALSE(room.CheckAvailabile());
    EXPECT_EQ(polluted, 1);
    // Emptying the pile is enough to clean the room, with no call on the room itself and no frame
    // in between.
    room.GarbageBatch()->Clear();
    EXPECT_FALSE(room.IsPolluted.Value());
    EXPECT_TRUE(room.CheckAvailabile());
    EXPECT_EQ(cleaned, 1);
    room.RoomPolluted.RemoveListener(onPolluted);
    room.RoomCleaned.RemoveListener(onCleaned);
}

TEST_F(RoomTest, ZeroDurationCompletesOnTheFirstTimerFrame) {
    // A zero duration must not break the progress calculation. Starting the timer does not
    // complete the service by itself; the first frame after it does.
    auto& room = MakeRoom<FittingRoom>("Room", 0.0f);
    room.InProgress.SetValue(true);
    room.StartServiceTimer();
    EXPECT_FALSE(room.IsServiceCompleted.Value());
    Step();
    EXPECT_TRUE(room.IsServiceCompleted.Value());
}

TEST_F(RoomTest, ResumeHold) {
    auto& room = MakeRoom<FittingRoom>("Room");
    CustomerRoomResumeTrigger& zone = Zone(room);
    // A running room ignores the hold.
    Hold(zone, 240);
    EXPECT_FALSE(zone.InProgress.Value());
    EXPECT_FLOAT_EQ(zone.Progress.Value(), 0.0f);
    // Set directly, without a mark or a service, since only the zone's reaction to a stopped room
    // matters here.
    room.IsStopped.SetValue(true);
    // The entering frame adds nothing.
    Hold(zone, 1);
    EXPECT_FLOAT_EQ(zone.ElapsedTime(), 0.0f);
    // Leaving resets.
    Hold(zone, 120);
    EXPECT_GT(zone.Progress.Value(), 0.6f);
    Signal(zone, TriggerState::Exit);
    EXPECT_FLOAT_EQ(zone.Progress.Value(), 0.0f);
    // An unfinished hold leaves the room stopped; losing the progress is its only effect.
    EXPECT_TRUE(room.IsStopped.Value());
    // Two actors: 1.5 s of frames complete the 3 s hold.
    Signal(zone, TriggerState::Enter);
    Signal(zone, TriggerState::Enter);
    // Each frame brings two stays, one per actor, and both add time: 90 frames give 180 stays, or
    // 3 s. One extra frame allows for rounding, and the loop ends as soon as the room resumes.
    for (int i = 0; i < 91 && room.IsStopped.Value(); ++i) {
        Step();
        Signal(zone, TriggerState::Stay);
        Signal(zone, TriggerState::Stay);
    }
    EXPECT_FALSE(room.IsStopped.Value());
}

TEST_F(RoomTest, ZeroDurationHoldIsFullAndCompletesOnAProgressingStay) {
    auto& room = MakeRoom<FittingRoom>("Room");
    CustomerRoomResumeTrigger& zone = Zone(room);
    // The duration is changed while the zone is disabled, so enabling it again brings it up with
    // the new value.
    zone.SetEnabled(false);
    zone._duration = 0.0f;
    zone.SetEnabled(true);
    EXPECT_FLOAT_EQ(zone.Progress.Value(), 1.0f);
    room.IsStopped.SetValue(true);
    // The full progress bar alone resumes nothing. The first frame enters, and the single Stay
    // after it completes the hold.
    Hold(zone, 2);
    EXPECT_FALSE(room.IsStopped.Value());
}

TEST_F(RoomTest, ARoomCustomerWithoutAStateRunsQuietly) {
    engine::GameObject& go = Create("Shower customer");
    // The customer gets no state on purpose: its per-frame work must cope without one and log no
    // exception.
    auto& customer = go.AddComponent<Modules::CustomerRooms::ModelCustomerShower>();
    customer.Agent()->speed = 0.0f;
    Step(3);
    EXPECT_FLOAT_EQ(customer.Speed.Value(), 0.0f);
    customer.IsSitting.SetValue(true);
    // Sitting down switches the agent off in the same call, without waiting for a frame.
    EXPECT_FALSE(customer.IsAgentEnabled.Value());
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
}  // namespace rooms_test
