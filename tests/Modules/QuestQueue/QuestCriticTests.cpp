/*
 * Drives the critic tutorial step through its life: a skipped start, a start spread over two
 * frames, hints that follow the map and the windows, and the return of everything it took. The
 * fixture owns one set of neighbour models. Attach puts them into the static containers where the
 * step looks them up, and MakeStep or StartedStep opens a step against them. Tests then set
 * observable values or emit window closes, step a frame, and read the step's flags, the camera
 * block and the counters.
 */
#include <string>
#include <vector>

#include "Modules/LevelsMap/LevelsMapModel.h"
#include "Modules/LevelsMap/UiCafeWindowModel.h"
#include "Modules/QuestQueue/MetaFixture.h"
#include "Modules/QuestQueue/QuestCritic.h"
#include "Modules/RechargeableActions/RechargeableActionDefinition.h"
#include "Modules/RechargeableActions/RechargeableActionHandler.h"
#include "Modules/RestaurantCritic/ServiceRestaurantCritic.h"
#include "Modules/RestaurantCritic/UiCriticButtonModel.h"
#include "Modules/RestaurantCritic/UiCriticResultWindowModel.h"
#include "Modules/RestaurantCritic/UiCriticRewardWindowModel.h"
#include "Modules/Scrolling/CameraDrag.h"

namespace {

using namespace Modules::QuestQueue;
using Modules::LevelsMap::LevelsMapModel;
using Modules::LevelsMap::UiCafeWindowModel;
using Modules::Progression::ProgressionNode;
using Modules::RechargeableActions::RechargeableActionDefinition;
using Modules::RechargeableActions::RechargeableActionHandler;
using Modules::RestaurantCritic::ServiceRestaurantCritic;
using Modules::RestaurantCritic::UiCriticButtonModel;
using Modules::RestaurantCritic::UiCriticResultWindowModel;
using Modules::RestaurantCritic::UiCriticRewardWindowModel;

// The critic and its windows stand in as bare models registered by hand (their objects stay
// inactive), so a window's own close behaviour (the claim) stays out of the step's tests.
class QuestCriticTest : public MetaTest {
protected:
    QuestCriticTest() : restaurant(MakeNode("prestige")), stepNode(&MakeNode("quest_critic")) {
        action._node = &MakeNode("critic_invite");
        // Reset marks the cooldown being cleared and Performed marks it starting again; counting
        // them apart shows which of the two the step caused.
        action.Reset.AddListener<&QuestCriticTest::OnReset>(this);
        action.Performed.AddListener<&QuestCriticTest::OnPerformed>(this);

        engine::GameObject& criticGo = Create("Critic");
        criticGo.SetActive(false);
        handler = &criticGo.AddComponent<RechargeableActionHandler>();
        handler->_definition = &action;
        critic = &criticGo.AddComponent<ServiceRestaurantCritic>();
        critic->_actionHandler = handler;

        engine::GameObject& mapGo = Create("Map");
        mapGo.SetActive(false);
        drag = &mapGo.AddComponent<Modules::Scrolling::CameraDrag>();
        map = &mapGo.AddComponent<LevelsMapModel>();
        // The map is given the same drag the tests query, so a block placed through the map shows
        // in drag->IsBlocked().
        map->_cameraScrolling = drag;

        engine::GameObject& windows = Create("Windows");
        windows.SetActive(false);
        cafeWindow = &windows.AddComponent<UiCafeWindowModel>();
        result = &windows.AddComponent<UiCriticResultWindowModel>();
        reward = &windows.AddComponent<UiCriticRewardWindowModel>();
        button = &windows.AddComponent<UiCriticButtonModel>();
        button->Touch.AddListener<&QuestCriticTest::OnTouch>(this);
    }
    // The containers are static, so a model left attached would still be registered when the next
    // test runs. All six are detached here, even when Attach(false) registered only four.
    ~QuestCriticTest() override {
        ServiceRestaurantCritic::Container().Detach(critic);
        LevelsMapModel::Container().Detach(map);
        UiCafeWindowModel::Container().Detach(cafeWindow);
        UiCriticResultWindowModel::Container().Detach(result);
        UiCriticRewardWindowModel::Container().Detach(reward);
        UiCriticButtonModel::Container().Detach(button);
    }

    // Registers the neighbours; without windows the result and reward windows stay unknown.
    void Attach(bool windowsToo = true) {
        ServiceRestaurantCritic::Container().Attach(critic);
        LevelsMapModel::Container().Attach(map);
        UiCafeWindowModel::Container().Attach(cafeWindow);
        UiCriticButtonModel::Container().Attach(button);
        if (!windowsToo) return;
        UiCriticResultWindowModel::Container().Attach(result);
        UiCriticRewardWindowModel::Container().Attach(reward);
    }

    QuestCritic& MakeStep() {
        engine::GameObject& go = Create("CriticTutorial");
        // The fields are filled while the object is inactive, because a step needs its node at
        // creation. The SetActive(true) at the end is what starts it.
        go.SetActive(false);
        step = &go.AddComponent<QuestCritic>();
        step->nodeStep = stepNode;
        step->sceneNumber = 1;
        step->analyticsStep = 9;
        step->_restaurantLevelNode = &restaurant;
        go.SetActive(true);
        return *step;
    }
    // Opens the step and lets its two-frame start finish.
    QuestCritic& StartedStep() {
        MakeStep();
        Step(2);
        return *step;
    }
    // Gives one character for each hint, then a suffix while input is locked: Step2 alone with the
    // lock held reads "-2- locked".
    std::string Steps() const {
        return std::string(step->Step1.Value() ? "1" : "-") + (step->Step2.Value() ? "2" : "-") + (step->Step3.Value() ? "3" : "-") +
               (step->InputLocked.Value() ? " locked" : "");
    }
    // After the step's object is destroyed only what it gave back can be read.
    void ExpectReleased(bool stepAlive = true) const {
        EXPECT_FALSE(critic->IsTutorialMode.Value());
        if (stepAlive) {
            EXPECT_FALSE(step->InputLocked.Value());
        }
        EXPECT_FALSE(drag->IsBlocked());
        // The fixture adds no listeners of its own to these three signals, so a count of zero
        // means that a later window close or map change can't reach the ended step.
        EXPECT_EQ(result->Close.ListenerCount(), 0u);
        EXPECT_EQ(reward->Close.ListenerCount(), 0u);
        EXPECT_EQ(map->Visible.ListenerCount(), 0u);
    }

    void OnReset() { ++resets; }
    void OnPerformed() { ++performed; }
    void OnTouch() { ++touches; }

    ProgressionNode& restaurant;
    // A pointer, unlike restaurant, because one test gives each of its cases a fresh node.
    // MakeStep reads it when the step is built, so it has to be changed before that call.
    ProgressionNode* stepNode;
    RechargeableActionDefinition action;
    RechargeableActionHandler* handler = nullptr;
    ServiceRestaurantCritic* critic = nullptr;
    Modules::Scrolling::CameraDrag* drag = nullptr;
    LevelsMapModel* map = nullptr;
    UiCafeWindowModel* cafeWindow = nullptr;
    UiCriticResultWindowModel* result = nullptr;
    UiCriticRewardWindowModel* reward = nullptr;
    UiCriticButtonModel* button = nullptr;
    QuestCritic* step = nullptr;
    int resets = 0, performed = 0, touches = 0;
};

TEST_F(QuestCriticTest, ARestaurantAlreadyAtTheTargetSkipsTheTutorialOnItsFirstVisibleFrame) {
    Attach();
    // Two upgrades are enough to stand at the target, so Skipped holds as soon as the step is
    // created. Its node still rises to 1 on the next frame and the quest is still recorded.
    restaurant.Upgrade(false);
    restaurant.Upgrade(false);
    MakeStep();
    EXPECT_TRUE(step->Skipped());
    Step();
    EXPECT_EQ(stepNode->Progress.Value(), 1);
    // Three more frames cover the two that a normal start takes, so a start that ran late after
    // the skip would show up in the checks below.
    Step(3);
    EXPECT_FALSE(critic->IsTutorialMode.Value()) << "a skipped tutorial takes nothing";
    EXPECT_FALSE(drag->IsBlocked());
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(performed, 0) << "never the cooldown of a step complete at creation";
    EXPECT_EQ(recorder->quests, (std::vector<std::string>{"1:9:CriticTutorial"}));
}

TEST_F(QuestCriticTest, TheStartResolvesItsNeighboursAFrameLaterInAnyOrderAndTakesTheCooldownAway) {
    MakeStep();  // before the critic and the map exist
    // The map is already visible before the step can listen to it. The step therefore has to act
    // on the current value as well as on later changes, or the first touch would be lost.
    map->Visible.SetValue(true);
    Attach();
    // Attaching changes nothing by itself; the lookup happens on the next stepped frame.
    EXPECT_FALSE(critic->IsTutorialMode.Value());
    Step();
    EXPECT_TRUE(critic->IsTutorialMode.Value());
    EXPECT_TRUE(drag->IsBlocked());
    EXPECT_EQ(touches, 1) << "an open map touches the button at once";
    EXPECT_EQ(resets, 0) << "the cooldown is cleared a frame after";
    EXPECT_FALSE(step->Initialized());
    Step();
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(step->Initialized());
    // Closing the map adds no touch, only the reopening does, so the count goes from 1 to 2.
    map->Visible.SetValue(false);
    map->Visible.SetValue(true);
    EXPECT_EQ(touches, 2) << "every opening of the map touches it";
}

TEST_F(QuestCriticTest, TheHintsFollowTheMapAndTheWindows) {
    Attach();
    StartedStep();
    struct Case {
        bool mapVisible, mapComplete, cafeWindow, resultVisible, inProgress, missionCompleted;
        std::string expected;
    };
    // The rows run in order on one step, so each starts from the state the last one left. Hint 1
    // shows with the map hidden, hint 2 once the map is completely visible, hint 3 with the cafe
    // window open as well, and none while the map is only partly shown. A critic in progress or a
    // completed mission turns off both hints and lock: the sixth row has the map and window of the
    // fourth, yet shows nothing.
    const Case cases[] = {
        {false, false, false, false, false, false, "1-- locked"},
        {true, false, false, false, false, false, "--- locked"},
        {true, true, false, false, false, false, "-2- locked"},
        {true, true, true, false, false, false, "--3 locked"},
        {false, false, false, false, true, false, "---"},
        {true, true, true, false, false, true, "---"},
        // the map hidden behind an open result window keeps the hints as they were
        {false, false, false, true, false, false, "--3 locked"},
    };
    for (const Case& c : cases) {
        map->Visible.SetValue(c.mapVisible);
        map->CompletelyVisible.SetValue(c.mapComplete);
        cafeWindow->Visible.SetValue(c.cafeWindow);
        result->Visible.SetValue(c.resultVisible);
        critic->InProgress.SetValue(c.inProgress);
        critic->IsMissionCompleted.SetValue(c.missionCompleted);
        // The last row expects a kept value, so hint 3 has to be switched on first. The map and
        // the cafe window are opened for one frame and then hidden, with the result window visible
        // throughout. Without that window the hidden map would bring back hint 1, as in the first
        // row.
        if (c.resultVisible) {  // from the window-on-the-restaurant state
            map->Visible.SetValue(true);
            map->CompletelyVisible.SetValue(true);
            cafeWindow->Visible.SetValue(true);
            Step();
            map->Visible.SetValue(false);
            map->CompletelyVisible.SetValue(false);
            cafeWindow->Visible.SetValue(false);
        }
        Step();
        EXPECT_EQ(Steps(), c.expected) << c.mapVisible << c.mapComplete << c.cafeWindow << c.resultVisible << c.inProgress
                                       << c.missionCompleted;
    }
}

TEST_F(QuestCriticTest, AVisitThatEndsCompletesTheStepAndTheExitGivesEverythingBack) {
    struct Case {
        const char* name;
        bool missionCompleted;
        bool closeReward;
        bool completes;
    };
    const Case cases[] = {
        {"a failed visit's result closing", false, false, true},
        {"a successful visit's result closing (the reward follows)", true, false, false},
        {"the reward window closing", true, true, true},
    };
    for (const Case& c : cases) {
        // Each case needs a new node, since a step opened on a node that is already raised counts
        // as complete from its creation.
        stepNode = &MakeNode(std::string("quest_critic ") + c.name);
        performed = 0;
        Attach();
        StartedStep();
        // Set before the close is emitted, because the flag decides what a closing result window
        // means: false ends the visit, true leaves the step open until the reward window closes.
        critic->IsMissionCompleted.SetValue(c.missionCompleted);
        if (c.closeReward) reward->Close.Emit();
        else result->Close.Emit();
        Step();
        EXPECT_EQ(stepNode->Progress.Value(), c.completes ? 1 : 0) << c.name;
        if (c.completes) {
            ExpectReleased();
            EXPECT_EQ(performed, 1) << c.name << ": the cooldown starts again";
        }
        // In the second case the step is still open here, so its destruction is the exit that has
        // to give everything back. In the other two the release has already happened and must
        // still hold.
        engine::Engine::Current().Destroy(&step->gameObject());
        Step();
        ExpectReleased(false);
        // The critic is shared by the cases, so the flag is lowered before the next step starts
        // against it.
        critic->IsMissionCompleted.SetValue(false);
    }
}

TEST_F(QuestCriticTest, MissingWindowsAreToleratedAndTheExitStillGivesBack) {
    // With the result and reward windows unregistered the step has no close to listen for, yet
    // tutorial mode and the input lock must still come on.
    Attach(false);
    StartedStep();
    EXPECT_TRUE(critic->IsTutorialMode.Value());
    Step();
    EXPECT_TRUE(step->InputLocked.Value());
    // No frame is stepped between this upgrade and the check, so the release has to follow from
    // the node's change itself and not from a later update.
    stepNode->Upgrade(false);  // completed from elsewhere
    ExpectReleased();
    EXPECT_EQ(performed, 0) << "a tutorial that never completed leaves the cooldown alone";
}

TEST_F(QuestCriticTest, ALevelChangeDuringTheStartOrTheTutorialTakesNothingBackLater) {
    Attach();
    MakeStep();
    // Destroyed before a frame has been stepped, so the start is still pending. The three frames
    // after it show that the start neither takes tutorial mode nor clears the cooldown once its
    // step is gone.
    engine::Engine::Current().Destroy(&step->gameObject());
    Step(3);
    EXPECT_FALSE(critic->IsTutorialMode.Value()) << "the start stops with its step";
    EXPECT_EQ(resets, 0);

    // Now the start finishes before the step is destroyed. The same node can serve again because
    // the first step never raised it.
    StartedStep();
    Step();
    EXPECT_TRUE(step->InputLocked.Value());
    engine::Engine::Current().Destroy(&step->gameObject());
    Step();
    ExpectReleased(false);
    EXPECT_EQ(performed, 0);
}

}  // namespace
