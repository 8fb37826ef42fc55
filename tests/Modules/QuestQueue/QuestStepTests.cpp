/*
 * Checks the quest steps that share one life cycle: a step is visible while its node is the open
 * one in the chain, and when its condition holds it raises that node, which hides it and opens the
 * next. MakeStep hands back a step on an inactive object, a test fills in the fields of that type,
 * and activation starts it. Some tests never activate the step and call Done() directly, which
 * tries the condition alone. Time moves only through Step and StepSeconds.
 */
#include <memory>
#include <string>
#include <vector>

#include "Modules/Progression/ModelUpgradeTrigger.h"
#include "Modules/QuestQueue/MetaFixture.h"
#include "Modules/QuestQueue/QuestDelay.h"
#include "Modules/QuestQueue/QuestLootAmount.h"
#include "Modules/QuestQueue/QuestModelBool.h"
#include "Modules/QuestQueue/QuestNodeLevel.h"
#include "Modules/QuestQueue/QuestNodeLevelCount.h"
#include "Modules/QuestQueue/QuestNodeUpgrader.h"
#include "Modules/QuestQueue/QuestStackComparsion.h"
#include "Modules/QuestQueue/QuestStackableBatchMulti.h"
#include "Modules/QuestQueue/QuestTriggerVisit.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "Modules/Window/ModelWindow.h"

namespace {

using namespace Modules::QuestQueue;
using Modules::Progression::ProgressionNode;

class QuestStepTest : public MetaTest {
protected:
    // Two chained step nodes: "q1" then "q2".
    QuestStepTest() : first(MakeNode("q1")), second(MakeNode("q2", &first)) {}

    // With the default analytics value of -1 the step completes without sending a quest record.
    template <class T>
    T& MakeStep(const std::string& name, ProgressionNode& node, int analytics = -1) {
        engine::GameObject& go = Create(name);
        go.SetActive(false);
        T& step = go.AddComponent<T>();
        step.nodeStep = &node;
        step.sceneNumber = 1;
        step.analyticsStep = analytics;
        return step;
    }

    // Has to stay declared before second: members are initialised in declaration order, and second
    // is built from the address of first.
    ProgressionNode& first;
    ProgressionNode& second;
};

TEST_F(QuestStepTest, AStepMetWhenItOpensCompletesThatFrameAndTheNextOpens) {
    ProgressionNode& target = MakeNode("target");
    // One upgrade meets StepA although nodeLevelReq is not set on it.
    target.Upgrade(false);
    auto& a = MakeStep<QuestNodeLevel>("StepA", first, 0);
    a.node = &target;
    auto& b = MakeStep<QuestNodeLevel>("StepB", second, 1);
    // This node is never raised, so StepB opens and stays open, and the recorder holds StepA's
    // entry alone.
    b.node = &MakeNode("later");
    a.gameObject().SetActive(true);
    b.gameObject().SetActive(true);
    EXPECT_TRUE(a.Visible.Value());
    EXPECT_FALSE(b.Visible.Value());
    Step();
    EXPECT_EQ(first.Progress.Value(), 1);
    EXPECT_FALSE(a.Visible.Value());
    EXPECT_TRUE(b.Visible.Value()) << "the chain opens the next step at once";
    EXPECT_EQ(recorder->quests, (std::vector<std::string>{"1:0:StepA"}));
}

TEST_F(QuestStepTest, CompletedStepReportsAgainAtCreationButNeverWithoutAnalyticsStep) {
    // Both steps are built on a node that is already raised and no frame is stepped, so the record
    // can only come from the activation itself.
    first.Upgrade(false);
    MakeStep<QuestNodeUpgrader>("Done", first, 3).gameObject().SetActive(true);
    MakeStep<QuestNodeUpgrader>("Quiet", first, -1).gameObject().SetActive(true);
    EXPECT_EQ(recorder->quests, (std::vector<std::string>{"1:3:Done"}));
}

TEST_F(QuestStepTest, NodeUpgraderRaisesItsNodeOnceOnItsFirstVisibleFrame) {
    ProgressionNode& raised = MakeNode("raised");
    auto& step = MakeStep<QuestNodeUpgrader>("Up", first);
    step.node = &raised;
    step.gameObject().SetActive(true);
    // Three frames are stepped so that an upgrader acting on every visible frame would push the
    // node past 1.
    Step(3);
    EXPECT_EQ(raised.Progress.Value(), 1);
    EXPECT_EQ(first.Progress.Value(), 1);
}

TEST_F(QuestStepTest, ADelayStepCompletesOnceItsSecondsHavePassedSinceItOpened) {
    auto& wait = MakeStep<QuestDelay>("Wait", first);
    wait.delaySeconds = 2;
    StepSeconds(5);  // hidden steps do not wait
    wait.gameObject().SetActive(true);
    // 1.9 seconds fall short of the 2 required, and the next 0.2 bring the total to 2.1. Had the 5
    // seconds before activation counted, the step would already be complete here.
    StepSeconds(1.9);
    EXPECT_EQ(first.Progress.Value(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(first.Progress.Value(), 1);
}

TEST_F(QuestStepTest, ANodeLevelCountShowsTheLevelAgainstItsTarget) {
    ProgressionNode& grill = MakeNode("grill");
    auto& step = MakeStep<QuestNodeLevelCount>("Grill", first);
    step.node = &grill;
    step.nodeLevelReq = 3;
    step.gameObject().SetActive(true);
    grill.Upgrade(false);
    Step();
    EXPECT_EQ(step.ProgressLabel.Value(), "1/3");
    // Two more upgrades take the level from 1 to the required 3.
    grill.Upgrade(false);
    grill.Upgrade(false);
    Step();
    EXPECT_EQ(first.Progress.Value(), 1);
}

TEST_F(QuestStepTest, ABatchStepIsDoneWhileTheBatchAmountIsInItsRange) {
    auto& batch = Create("batch").AddComponent<Modules::Stacking::Core::VMStackableBatchMulti>();
    auto& step = MakeStep<QuestStackableBatchMulti>("Fill", first);
    step.batch = &batch;
    // Both ends belong to the range: 2 and 4 count as inside, so the inverted range accepts 0, 1
    // and 5 in this loop.
    step.range = {2, 4, false};
    for (int n = 0; n <= 5; ++n) {
        batch.Amount.SetValue(n);
        step.range.invert = false;
        EXPECT_EQ(step.Done(), n >= 2 && n <= 4) << n;
        step.range.invert = true;
        EXPECT_EQ(step.Done(), n < 2 || n > 4) << n;
    }
}

TEST_F(QuestStepTest, MaxModeAndItsInversion) {
    auto& stackGo = Create("stack");
    auto& stack = stackGo.AddComponent<Modules::Stacking::Core::VMStack>();
    auto& step = MakeStep<QuestStackComparsion>("Cmp", first);
    step.stack = &stack;
    // Max means at most count: 3 passes and 4 fails. The inverted form starts at 4, so no amount
    // satisfies both.
    step.mode = Core::MVVM::Bindings::ComparsionMode::Max;
    step.count = 3;
    for (int n = 0; n <= 5; ++n) {
        stack.Count.SetValue(n);
        step.invert = false;
        EXPECT_EQ(step.Done(), n <= 3) << n;
        step.invert = true;
        EXPECT_EQ(step.Done(), n >= 4) << n;
    }
    // A mode the step does not know must throw, rather than quietly read as done or not done.
    step.mode = static_cast<Core::MVVM::Bindings::ComparsionMode>(7);
    EXPECT_THROW((void)step.Done(), std::logic_error);
}

TEST_F(QuestStepTest, CountedStepLabelsAndBouncesPerChange) {
    auto& step = MakeStep<QuestLootAmount>("Earn", first);
    step.type = &coins;
    step.requiredAmount = 5;
    int bounces = 0;
    auto bounce = engine::Listener<void()>::Fn([&] { ++bounces; });
    step.ProgressBounce.AddListener(bounce);
    step.gameObject().SetActive(true);
    // The first change, from 0 to 3 of 5, gives a share of 0.6 and one bounce. The next coin makes
    // it 4 of 5 and the second bounce, and the last one reaches the target.
    Earn(3);
    Step();
    EXPECT_EQ(step.ProgressLabel.Value(), "3/5");
    EXPECT_FLOAT_EQ(step.Progress.Value(), 0.6f);
    Step(2);
    EXPECT_EQ(bounces, 1) << "no change, no bounce";
    Earn(1);
    Step();
    EXPECT_EQ(step.ProgressLabel.Value(), "4/5");
    EXPECT_EQ(bounces, 2);
    Earn(1);
    Step();
    EXPECT_EQ(first.Progress.Value(), 1);

    // A target of 0 reads a share of 0.
    auto& zero = MakeStep<QuestLootAmount>("Zero", second);
    // requiredAmount keeps its default here. The 5 coins already in the wallet are more than
    // enough, so the step is done while its share stays at 0.
    zero.type = &coins;
    EXPECT_TRUE(zero.Done());
    EXPECT_FLOAT_EQ(zero.Progress.Value(), 0.0f);
}

TEST_F(QuestStepTest, UnresolvedReferencesNeverCompleteAndWarnOnce) {
    auto& flag = MakeStep<QuestModelBool>("Flag", first);
    // The property is named but no view model is set, so there is nothing to read it from.
    flag.observable.property = "Visible";
    flag.gameObject().SetActive(true);
    auto& visit = MakeStep<QuestTriggerVisit>("Visit", second);
    visit.gameObject().SetActive(true);
    StepSeconds(0.5);
    EXPECT_EQ(first.Progress.Value(), 0);
    // Visit sits on the second node, which stays closed while Flag is unfinished, so its condition
    // is asked by hand. Asking twice shows that the warning is not repeated.
    EXPECT_FALSE(visit.Done());
    EXPECT_FALSE(visit.Done());
    int warnings = 0;
    for (const auto& entry : log.entries)
        if (entry.message.find("QuestModelBool on Flag") != std::string::npos || entry.message.find("QuestTriggerVisit on Visit") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 2);

    // Resolved, it waits its delay and completes.
    auto& window = Create("window").AddComponent<Modules::Window::ModelWindow>();
    window.Visible.SetValue(true);
    // The reference is filled in while the step is already open. An earlier failed lookup must not
    // be final, since the step has to pick the window up without being reactivated.
    flag.observable.viewModel = &window;
    Step();
    EXPECT_EQ(first.Progress.Value(), 1);
}

TEST_F(QuestStepTest, AHireStepPointsAtItsZoneWhileItCanBePaidAndHintsOtherwise) {
    ProgressionNode& hire = MakeNode("hire");
    engine::GameObject& zoneObject = Create("HireZone");
    // The zone is filled while inactive, as the steps are. Its single upgrade costs 150 coins, the
    // amount that decides between arrow and hint.
    zoneObject.SetActive(false);
    auto& zone = zoneObject.AddComponent<Modules::Progression::ModelUpgradeTrigger>();
    zone.node = &hire;
    zone.upgrades.resize(1);
    zone.upgrades[0].price.emplace_back(&coins, 150);
    zoneObject.SetActive(true);
    auto& step = MakeStep<QuestNodeLevel>("HireCook", first, 5);
    step.node = &hire;
    step.trigger = &zone;
    step.gameObject().SetActive(true);
    Earn(100);
    Step();
    EXPECT_FALSE(step.ArrowVisible.Value());
    EXPECT_TRUE(step.PreConditionHintVisible.Value()) << "100 of 150 coins";
    // 100 and 50 reach the price exactly, and that is enough to swap the hint for the arrow.
    Earn(50);
    Step();
    EXPECT_TRUE(step.ArrowVisible.Value());
    EXPECT_FALSE(step.PreConditionHintVisible.Value());
    // The node is raised directly instead of through the zone, because the step completes on the
    // node's level.
    hire.Upgrade(false);
    Step();
    EXPECT_EQ(first.Progress.Value(), 1);
    EXPECT_FALSE(step.ArrowVisible.Value()) << "a completed step points nowhere";
}

TEST_F(QuestStepTest, AStepWithoutNodeFailsItsCreation) {
    engine::GameObject& go = Create("Broken");
    // The object is active, so the component is created at once with no nodeStep, the state
    // MakeStep avoids by filling the fields first.
    go.AddComponent<QuestNodeUpgrader>();
    Step();
    bool logged = false;
    for (const auto& entry : log.entries) logged |= entry.message.find("Progression node missing. Quest destroyed") != std::string::npos;
    EXPECT_TRUE(logged);
    // Only the component is removed; the object is still there to be asked for it.
    EXPECT_EQ(go.GetComponent<QuestNodeUpgrader>(), nullptr);
}

}  // namespace
