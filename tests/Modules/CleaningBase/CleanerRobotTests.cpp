/*
 * Drives the cleaning robot through its parked, cleaning and manual states and checks what each
 * does to the floor, the offer zone and the player. The fixture supplies the floor; each test
 * picks the pollution delay and time so that either the booster or the dirt is the only thing that
 * can act. Emitted triggers and dialog signals take effect over stepped frames, so most checks
 * follow a Step. The path chooser is also tested alone, with a seeded random generator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include "Modules/CleaningBase/NodePointsPath.h"
#include "Modules/CleaningBase/States/AwaitingState.h"
#include "Modules/CleaningBase/States/CleaningState.h"
#include "Modules/CleaningBase/States/ManualCleaningState.h"
#include "Modules/CleaningBase/CleaningFixture.h"
#include "Modules/CleaningBase/UiCleaningDisplayPresenter.h"
#include "Modules/TriggerSystem/VMTriggerBubble.h"
#include "engine/Random.h"
#include "engine/UI/Image.h"

using Modules::CleaningBase::NodePointsPath;
namespace States = Modules::CleaningBase::States;

namespace {

class CleanerRobotTest : public CleaningTest {
protected:
    bool Parked() { return robot->StateMachine.IsCurrent<States::AwaitingState>(); }
    bool ZoneShown() { return zone->gameObject().activeSelf(); }
    // Pollutes the floor fully (no delay, 1 s growth).
    void Pollute() {
        // Relies on a floor made with a delay of 0 and a time of 1 s; the extra 0.1 s covers the
        // last frame of growth.
        StepSeconds(1.1);
        ASSERT_TRUE(floor->IsPolluted().Value());
    }
};

TEST_F(CleanerRobotTest, TheZoneShowsOnlyWhileParkedAndABoosterSendsTheRobotOutNextFrame) {
    auto& path = MakePath("Path", {{-2, 0, 2}, {2, 0, 2}});
    // With a delay of 100 s the floor stays clean for the whole test, about 41 s, so only the
    // booster can send the robot out.
    MakeFloor({&path}, {100, 100}, {100, 100});
    Step(5);
    EXPECT_TRUE(Parked());
    EXPECT_TRUE(ZoneShown());
    booster->AddSeconds(30);
    Step();
    EXPECT_TRUE(robot->StateMachine.IsCurrent<States::CleaningState>());
    EXPECT_FALSE(ZoneShown());
    EXPECT_TRUE(floor->IsInProgress().Value());
    EXPECT_TRUE(robot->IsCleaning().Value());
    // One second longer than the 30 s booster, so the check falls after it has run out.
    StepSeconds(31);
    EXPECT_TRUE(Parked());
    EXPECT_FALSE(floor->IsInProgress().Value());
    // The robot is in its awaiting state as soon as the booster ends, but may still be out on the
    // path; these seconds let it walk back before the zone is checked.
    StepSeconds(10);
    EXPECT_TRUE(ZoneShown()) << "back at its spot";
}

TEST_F(CleanerRobotTest, PathChoiceWalksAnInvertiblePairBothWaysAndSkipsLockedPathsAndPoints) {
    auto& parent = MakeNode("parent");
    auto& locked = MakeNode("locked", &parent, 1);
    auto& pair = MakePath("Pair", {{-1, 0, 0}, {1, 0, 0}});
    auto& oneWay = MakePath("OneWay", {{0, 0, 3}, {0, 0, 4}}, nullptr, false);
    auto& closed = MakePath("Closed", {{5, 0, 5}}, &locked);
    engine::Random::InitState(7);
    // The closed path stays in the list to show that it is never drawn: each of the 200 choices
    // below must be the open pair.
    NodePointsPath chooser({engine::Ref(&pair), engine::Ref(&closed)});
    int forward = 0, backward = 0;
    for (int i = 0; i < 200; ++i) {
        chooser.CalculatePath();
        ASSERT_TRUE(chooser.CurrentPath.Value().SameAs(engine::Ref(&pair)));
        ASSERT_EQ(chooser.PointCount(), 2);
        (chooser.GetPoint(0).x < 0 ? forward : backward)++;
    }
    // An even choice gives about 100 walks each way out of 200, with a spread of about 7, so 70
    // leaves ample room while still catching a one-sided choice.
    EXPECT_GT(forward, 70);
    EXPECT_GT(backward, 70);
    // A path that cannot be inverted must start at its first point, z = 3, on each of the 20
    // choices.
    NodePointsPath once({engine::Ref(&oneWay)});
    for (int i = 0; i < 20; ++i) {
        once.CalculatePath();
        EXPECT_EQ(once.GetPoint(0).z, 3.0f);
        EXPECT_TRUE(once.IsLastPoint() == false);
        EXPECT_EQ(once.SetNextPoint().z, 4.0f);
        EXPECT_TRUE(once.IsLastPoint());
        EXPECT_EQ(once.SetNextPoint().z, 4.0f) << "clamped";
    }
    // A point under a locked node is skipped.
    auto& mixed = MakePath("Mixed", {{1, 0, 1}, {2, 0, 2}}, nullptr, false);
    // Only the first point is locked, while the path itself stays open, so one point remains and
    // index 0 now gives the second, x = 2.
    mixed._points[0]->SetNode(engine::Ref(&locked));
    NodePointsPath skip({engine::Ref(&mixed)});
    skip.CalculatePath();
    EXPECT_EQ(skip.PointCount(), 1);
    EXPECT_EQ(skip.GetPoint(0).x, 2.0f);

    // The same seed walks the same way.
    auto run = [&] {
        // Seeding inside the lambda restarts the random sequence for both runs. The chooser keeps
        // its last path between them, so equal lists also show that the earlier choice has no
        // influence.
        engine::Random::InitState(11);
        std::vector<float> firsts;
        for (int i = 0; i < 10; ++i) chooser.CalculatePath(), firsts.push_back(chooser.GetPoint(0).x);
        return firsts;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(CleanerRobotTest, WithoutAnOpenPathTheBoostedRobotParksAndWarnsOnce) {
    auto& parent = MakeNode("parent");
    auto& locked = MakeNode("locked", &parent, 1);
    auto& closed = MakePath("Closed", {{2, 0, 2}}, &locked);
    MakeFloor({&closed}, {100, 100}, {100, 100});
    booster->AddSeconds(30);
    StepSeconds(5);
    // The running booster alone decides the state: the robot counts as cleaning even though it has
    // nowhere to go and stands at its default position.
    EXPECT_TRUE(robot->StateMachine.IsCurrent<States::CleaningState>());
    EXPECT_LT(glm::distance(robot->transform().position(), robot->DefaultPosition()), 0.6f);
    // The robot goes on looking for a path during these 5 s, as the later part of the test shows,
    // yet the warning must not repeat with each try.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no unlocked path"), 1);
    // Raising the parent unlocks the path's node while the booster still has about 25 s left, so
    // the robot can pick the path without being started again.
    parent.Upgrade(false);
    StepSeconds(6);
    EXPECT_LT(glm::distance(robot->transform().position(), glm::vec3(2, 0, 2)), 0.6f) << "chooses again on arrival";
}

TEST_F(CleanerRobotTest, ClosingTheOfferUnrewardedDoesNothingWhileOnlyPartlyPolluted) {
    MakePlayer({0, 0, -3});
    // Growth takes 10 s with no delay, so after 3 s the floor is about 30 % polluted: enough for
    // an offer, too little for cleaning by hand.
    MakeFloor({}, {0, 0}, {10, 10});
    StepSeconds(3);
    ASSERT_TRUE(ZoneShown());
    OpenOffer();
    ASSERT_TRUE(dialog->Visible.Value());
    dialog->Dismiss.Emit();
    Step(2);
    EXPECT_FALSE(robot->IsManualCleaning().Value());
    EXPECT_FALSE(floor->IsInProgress().Value());
    // Closing the dialog must not use up a booster launch either.
    EXPECT_EQ(launches->Progress.Value(), 0);
}

TEST_F(CleanerRobotTest, AHelperStandingStillInTheZoneOpensNothing) {
    MakeFloor({}, {0, 0}, {1, 1});
    // The floor is made fully polluted first, so that the closed dialog can only be due to who
    // stands in the zone.
    Pollute();
    auto& h = Create("helper");
    h.AddComponent<Modules::TriggerSystem::VMTriggerBubble>();
    auto& helper = h.AddComponent<Modules::TriggerSystem::TriggerInvoker>();
    // The dialog never opens here, so OpenOffer goes through all its tries before it returns.
    OpenOffer(&helper);
    EXPECT_FALSE(dialog->Visible.Value());
    EXPECT_FALSE(robot->IsManualCleaning().Value());
}

// The parameter is the frame rate. Running the same test at several rates shows that speeds and
// delays do not depend on the length of a frame.
class ManualCleaningTest : public CleanerRobotTest, public ::testing::WithParamInterface<int> {};

TEST_P(ManualCleaningTest, AFullyPollutedFloorGoesIntoThePlayersHandsAtTwoMetresASecondUntilCleaned) {
    engine().SetFixedDelta(1.0 / GetParam());
    MakePlayer({0, 0, -3});
    MakeFloor({}, {0, 0}, {1, 1});
    auto& displayGo = Create("Display");
    auto& barGo = Create("Bar");
    barGo.transform().SetParent(&displayGo.transform(), false);
    auto& fill = barGo.AddComponent<engine::Image>();
    auto& view = barGo.AddComponent<Modules::CleaningBase::UiCleaningDisplayView>();
    view._progressBarFill.Reset(&fill);
    auto& presenter = displayGo.AddComponent<Modules::CleaningBase::UiCleaningDisplayPresenter>();
    presenter._view.Reset(&view);
    Pollute();
    StepSeconds(1);
    EXPECT_FALSE(barGo.activeSelf());
    const float before = walk->MaxSpeed.Value();
    OpenOffer();
    ASSERT_TRUE(dialog->Visible.Value());
    // On a fully polluted floor, closing the offer without the reward starts manual cleaning. The
    // floor is in progress at once, while the robot changes state on the next frame.
    dialog->Dismiss.Emit();
    EXPECT_TRUE(floor->IsInProgress().Value());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Cleaning started: Floor (manual)"), 1);
    Step();
    ASSERT_TRUE(robot->StateMachine.IsCurrent<States::ManualCleaningState>());
    EXPECT_TRUE(player->IsHoldingCleaner.Value());
    EXPECT_EQ(&*robot->transform().parent(), &*player->cleanerPoint);
    EXPECT_TRUE(barGo.activeSelf());
    EXPECT_EQ(view.Fill(), 0.0f);
    EXPECT_EQ(view.Target(), 0.0f);
    // MaxSpeed is a distance per frame: 2 m/s gives about 0.067 m at 30 frames a second and 0.033
    // m at 60.
    EXPECT_FLOAT_EQ(walk->MaxSpeed.Value(), 2.0f * static_cast<float>(engine().options().fixedDelta));
    EXPECT_TRUE(painter->gameObject().activeSelf()) << "painting by hand";

    // Walk the player over the dirt: the robot's painter erases it.
    int frames = 0;
    float fastest = 0;
    // At most 30 s of play time at either rate; if the floor is still dirty by then, the assertion
    // after the loop fails.
    while (!floor->IsCleaned().Value() && frames < GetParam() * 30) {
        // Time comes from the frame count and the rate, so the player follows the same track at 30
        // and 60. It weaves 1.5 m to either side while z runs from -3 to 2 every 2.5 s.
        const float t = static_cast<float>(frames) / GetParam();
        player->GetComponent<engine::NavMeshAgent>()->Warp({std::sin(t) * 1.5f, 0, -3 + std::fmod(t * 2, 5.0f)});
        Step();
        ++frames;
        fastest = std::max(fastest, walk->MaxSpeed.Value() * GetParam());
    }
    ASSERT_FALSE(floor->IsInProgress().Value()) << "cleaned by hand";
    EXPECT_NEAR(fastest, 2.0f, 1e-4f) << "one frame's cap is 2 m/s";
    Step();
    EXPECT_FALSE(robot->IsManualCleaning().Value());
    // The walking speed comes back as soon as the floor is clean, before the robot leaves the
    // player's hands.
    EXPECT_EQ(walk->MaxSpeed.Value(), before);
    EXPECT_TRUE(player->IsHoldingCleaner.Value()) << "still carried for a second";
    EXPECT_NEAR(view.Target(), 1.0f, 1e-6f);
    // Slightly over the one second for which the robot is still carried after the end.
    StepSeconds(1.05);
    EXPECT_FALSE(player->IsHoldingCleaner.Value());
    EXPECT_NE(&*robot->transform().parent(), &*player->cleanerPoint);
    StepSeconds(0.5);
    EXPECT_FALSE(barGo.activeSelf()) << "hidden a second after the end";
    // The percentage is lowered after the end to prove that the display has stopped following it;
    // otherwise the full bar would drop.
    floor->CleaningPercentage().SetValue(0.1f);
    EXPECT_NEAR(view.Target(), 1.0f, 1e-6f) << "frozen after the end";
}

INSTANTIATE_TEST_SUITE_P(Rates, ManualCleaningTest, ::testing::Values(30, 60));

TEST_F(CleanerRobotTest, ARobotDestroyedWhileCarriedGivesThePlayerBack) {
    MakePlayer({0, 0, -3});
    MakeFloor({}, {0, 0}, {1, 1});
    Pollute();
    const float before = walk->MaxSpeed.Value();
    // Enters manual cleaning directly, without the zone and the dialog, which have no part in this
    // test.
    floor->EnterManual();
    Step();
    ASSERT_TRUE(player->IsHoldingCleaner.Value());
    // The robot dies while it is a child of the player's cleaner point. Its teardown must reset
    // the player's flag and speed itself, since no later frame of the robot can do so.
    engine().DestroyImmediate(&robot->gameObject());
    EXPECT_FALSE(player->IsHoldingCleaner.Value());
    EXPECT_EQ(walk->MaxSpeed.Value(), before);
    // These frames run past the one second after which a carried robot is put down, so a delayed
    // step left behind by the destroyed robot would show up here.
    Step(90);
}

}  // namespace
