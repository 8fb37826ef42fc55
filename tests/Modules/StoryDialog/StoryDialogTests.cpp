/*
 * Checks that the story dialog types its message at a steady rate, that taps first finish the text
 * and then the quest step, and that only the step on show can hide it. Activating a step opens the
 * dialog through the definition, which makes a copy of an inactive prefab. The tests then let time
 * pass or emit taps, and read the results from the dialog's observable values, the node's progress
 * and the wallet.
 */
#include <string>

#include "Modules/QuestQueue/MetaFixture.h"
#include "Modules/StoryDialog/QuestStoryDialogStep.h"
#include "Modules/StoryDialog/StoryDialogDefinition.h"
#include "engine/Instantiate.h"

namespace {

using namespace Modules::StoryDialog;

// A missing localisation key reads as the key itself: the key is the message.
const std::string kSixty(60, 'x');

class StoryDialogTest : public MetaTest, public ::testing::WithParamInterface<double> {
protected:
    // The second node is made with the first as its argument, so the first must be bound earlier.
    // Members are initialised in declaration order, which keeps this true as long as node is
    // declared before next.
    StoryDialogTest() : node(MakeNode("q_welcome")), next(MakeNode("q_next", &node)) {
        // The template stays inactive; the copy the definition makes is activated here.
        engine::GameObject& prefabGo = Create("DialogTemplate");
        prefabGo.SetActive(false);
        definition.prefab = &prefabGo.AddComponent<VMStoryDialog>();
        definition.AddInstanceListener(Core::MVVM::ObservableData<engine::Ref<VMStoryDialog>>::ValueListener::Fn(
            [](const engine::Ref<VMStoryDialog>& made) {
                // The reference may be empty, so it is tested before the copy is activated.
                if (made) made->gameObject().SetActive(true);
            }));
    }
    QuestStoryDialogStep& MakeStep(const std::string& message) {
        engine::GameObject& go = Create("Welcome");
        // Activation is what shows the dialog, so the node, window and message must be set before
        // it.
        go.SetActive(false);
        auto& step = go.AddComponent<QuestStoryDialogStep>();
        step.nodeStep = &node;
        step.window = &definition;
        step.data.messageText.key = message;
        go.SetActive(true);
        return step;
    }
    VMStoryDialog& Dialog() { return definition.Instance(); }

    Modules::Progression::ProgressionNode& node;
    Modules::Progression::ProgressionNode& next;
    StoryDialogDefinition definition;
};

TEST_P(StoryDialogTest, SixtyCharactersAtThirtyPerSecondTakeTwoSecondsAtAnyFrameRate) {
    engine().SetFixedDelta(GetParam());
    MakeStep(kSixty);
    VMStoryDialog& dialog = Dialog();
    EXPECT_TRUE(dialog.Visible.Value());
    // The first character is there at once, before any time has passed.
    EXPECT_EQ(dialog.Message.Value().size(), 1u);
    // At 30 characters a second, 1.9 s is worth 57 of the 60, so the text is still short.
    StepSeconds(1.9);
    EXPECT_TRUE(dialog.IsTyping.Value());
    EXPECT_LT(dialog.Message.Value().size(), 60u);
    StepSeconds(0.1);
    EXPECT_FALSE(dialog.IsTyping.Value());
    EXPECT_EQ(dialog.Message.Value(), kSixty);
}
// At 25 frames a second each frame is worth 1.2 characters, so the rate holds only if fractions
// carry over between frames.
INSTANTIATE_TEST_SUITE_P(FrameRates, StoryDialogTest, ::testing::Values(1.0 / 60.0, 1.0 / 25.0));

// A suite of its own for tests that need no frame rate. TEST_F supplies no parameter, so tests
// here must not call GetParam.
class StoryDialogTapTest : public StoryDialogTest {};

TEST_F(StoryDialogTapTest, TapShowsAllThenCompletesAndPaysTheReward) {
    QuestStoryDialogStep& step = MakeStep(kSixty);
    step.data.rewardCurrency = &coins;
    step.data.rewardAmount = 50;
    // The label is composed at Show: show again with the reward set.
    Dialog().Show(step, step.data);
    EXPECT_EQ(Dialog().ButtonNextLabel.Value(), "50 <sprite name=soft>");
    // Half a second types about 15 of the 60 characters, so the first tap lands while typing is
    // still going on.
    StepSeconds(0.5);
    Dialog().Tap.Emit();
    EXPECT_FALSE(Dialog().IsTyping.Value());
    EXPECT_EQ(Dialog().Message.Value(), kSixty);
    EXPECT_EQ(node.Progress.Value(), 0);
    Dialog().Tap.Emit();
    EXPECT_EQ(node.Progress.Value(), 1);
    EXPECT_FALSE(Dialog().Visible.Value());
    EXPECT_EQ(wallet->GetAmount(coins), 50);
    ASSERT_FALSE(provider->lootEvents.empty());
    EXPECT_EQ(provider->lootEvents.back().Reason, Modules::Looting::LootTransactionReason::Progression);
    Dialog().Tap.Emit();
    EXPECT_EQ(wallet->GetAmount(coins), 50) << "a tap after the close is ignored";
}

TEST_F(StoryDialogTapTest, EmptyMessageClearsTypingAndMultiByteTextGrowsByCodePoints) {
    QuestStoryDialogStep& step = MakeStep("é€x");
    EXPECT_EQ(Dialog().Message.Value(), "é");
    // The first two characters take 2 and 3 bytes in UTF-8, so counting bytes would cut one in
    // half.
    Step(2);
    EXPECT_EQ(Dialog().Message.Value(), "é€") << "two code points after a 30th of a second";
    step.data.messageText.key.clear();
    Dialog().Show(step, step.data);
    EXPECT_EQ(Dialog().Message.Value(), "");
    EXPECT_FALSE(Dialog().IsTyping.Value());
    StepSeconds(1);
    EXPECT_EQ(Dialog().Message.Value(), "") << "the old typing ended with the newer Show";
}

TEST_F(StoryDialogTapTest, AStaleStepCannotHideAndADestroyedStepHidesItsDialog) {
    QuestStoryDialogStep& step = MakeStep("hello");
    engine::GameObject& otherGo = Create("Other");
    otherGo.SetActive(false);
    auto& other = otherGo.AddComponent<QuestStoryDialogStep>();
    Dialog().Hide(other);
    EXPECT_TRUE(Dialog().Visible.Value());
    // The step's object goes away with the next frame, so the dialog is checked after one.
    engine().Destroy(&step.gameObject());
    Step();
    EXPECT_FALSE(Dialog().Visible.Value());
}

}  // namespace
