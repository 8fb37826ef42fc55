/*
 * Plays the level-up ceremony frame by frame, from the reveal to the grant of coins, skin and
 * level. StartAnimation fills the cards and runs the reveal until the buttons can be clicked; a
 * collect then plays the closing animation, InProgress falls, and the level and loot follow. The
 * first group of tests drives the ceremony directly and checks timing, card choice and card data.
 * The CollectTest group clicks the buttons, or lets experience start the ceremony, and checks what
 * the player receives. Waiting for InProgress to fall is therefore not enough before reading a
 * balance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/EZTween/EZCurve.h"
#include "Core/Pooling/PrefabPool.h"
#include "Modules/Looting/ModelLootable.h"
#include "Modules/NewLevelUI/LevelUpFixture.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/NewLevelUI/StartNewLevelAnimationOnPlayerLevel.h"
#include "engine/Listener.h"
#include "engine/Time.h"

#include <glm/gtx/quaternion.hpp>

namespace {

using Core::EZTween::EZCurve;
using VoidListener = engine::Listener<void()>;

class UiNewLevelAnimationTest : public LevelUpTest {
protected:
    int finished = 0;
    // Counting is opt-in: finished stays 0 in a test that doesn't call this first.
    void CountFinished() { ceremony->Finished.AddListener(VoidListener::Fn([this] { ++finished; })); }
};

TEST_F(UiNewLevelAnimationTest, DefaultTimelineWithOneCardAndWithTwo) {
    struct Case {
        int level;
        bool both;
        double interactableAt;  // seconds from the start
        double finishedAfter;   // seconds from the collect
    };
    // The second card adds 0.8 seconds to both phases: 9.5 against 8.7 for the reveal, and 3.3
    // against 2.5 for the collect.
    for (const Case& c : {Case{1, false, 8.7, 2.5}, Case{2, true, 9.5, 3.3}}) {
        levelNode.SetProgress(c.level, false);
        Step();
        ASSERT_EQ(ceremony->CanUseBothCards(), c.both);
        ceremony->StartAnimation();
        EXPECT_TRUE(ceremony->IsInProgress());
        const double shown = StepUntil([&] { return Interactable(); });
        // The tolerance of 1.5 / 60 is 25 milliseconds, one and a half frames at 60 frames a
        // second, because the state is sampled only between frames.
        EXPECT_NEAR(shown, c.interactableAt, 1.5 / 60) << c.level;
        const auto& r = ceremony->_references;
        EXPECT_EQ(r.SoloCollectButton->gameObject().activeSelf(), !c.both);
        EXPECT_EQ(r.CollectButtonRv->gameObject().activeSelf(), c.both);
        EXPECT_EQ(r.SecondCard->gameObject().activeSelf(), c.both);
        // The ceremony announces the level about to be reached, while the node still holds the old
        // one: at progress 1 the text is 2.
        EXPECT_EQ(r.LevelOutput->GetText(), std::to_string(c.level + 1));

        ceremony->StartCollectAnimation();
        const double collected = StepUntil([&] { return !ceremony->IsInProgress(); });
        EXPECT_NEAR(collected, c.finishedAfter, 1.5 / 60) << c.level;
        EXPECT_FALSE(ceremony->gameObject().activeSelf());
        EXPECT_FALSE(r.Blur->raycastTarget);
        EXPECT_FALSE(r.SecondCard->gameObject().activeSelf());
        // The level can rise after InProgress has fallen. Waiting for it here keeps a pending rise
        // from landing in the next round, which sets the progress itself.
        StepUntil([&] { return levelNode.Progress.Value() == c.level + 1; }, 1.0);
    }
}

TEST_F(UiNewLevelAnimationTest, StartingWhileACeremonyRunsChangesNothing) {
    int started = 0;
    ceremony->Started.AddListener(VoidListener::Fn([&] { ++started; }));
    ceremony->StartAnimation();
    Step(30);
    // The number of queues is noted in mid-reveal, so a second start that added or dropped tweens
    // would show as a different size.
    const size_t queues = ceremony->_sequences.size();
    ceremony->StartAnimation();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ceremony->_sequences.size(), queues);
}

TEST_F(UiNewLevelAnimationTest, CardsShowTheirFacesOnceAtTheFirstTickPastHalfTheEasedTurn) {
    // Between no turn and half a turn about the vertical axis the eased share e turns a card by
    // 2 atan(e / (1 - e)): e reaches one half exactly when the card stands at 90 degrees.
    levelNode.SetProgress(2, false);
    Step();
    ceremony->StartAnimation();
    Card* card = ceremony->FirstCard();
    Card* second = ceremony->SecondCard();
    engine::Transform& tf = card->gameObject().transform();
    // This is the total angle of the rotation, whatever its axis. It doesn't grow evenly with the
    // eased share: a share of 0.25 gives 2 atan(1/3), about 37 degrees, not 45.
    auto turned = [&] { return glm::degrees(glm::angle(tf.rotation())); };
    float before = 0.0f;
    float atFront = -1.0f;
    int flips = 0;
    bool wasFront = false;
    StepUntil([&] {
        const bool front = card->_frontSide->gameObject().activeSelf();
        // The increment sits behind the edge test, so flips counts changes from back to front, and
        // atFront keeps the angle of the first one only.
        if (front && !wasFront && ++flips == 1) atFront = turned();
        // Overwritten on each tick that still shows the back, so it ends as the last angle before
        // the face changed. Together with atFront it brackets the switch: below 90 on one tick, at
        // least 90 on the next.
        if (!front) before = turned();
        wasFront = front;
        return Interactable();
    });
    EXPECT_EQ(flips, 1);
    EXPECT_TRUE(second->_frontSide->gameObject().activeSelf());
    EXPECT_GE(atFront, 90.0f - 1e-3f);
    EXPECT_LT(before, 90.0f);
    EXPECT_NEAR(turned(), 180.0f, 1e-3f);

    ceremony->StartCollectAnimation();
    StepUntil([&] { return !ceremony->IsInProgress(); });
    // The collect has to leave the card back side up and unturned, or the next ceremony would
    // begin with its face already showing.
    EXPECT_TRUE(card->_backSide->gameObject().activeSelf());
    EXPECT_FALSE(card->_frontSide->gameObject().activeSelf());
    EXPECT_NEAR(turned(), 0.0f, 1e-2f);
}

TEST_F(UiNewLevelAnimationTest, TheSecondCardRule) {
    Modules::LevelsMap::CafeData& cafe = MakeCafe("second restaurant");
    struct Case {
        bool restaurant;
        int currentLevel;  // the scene manager's level index
        int progress;      // the level node
        bool both;
    };
    // The cases fit one rule: two cards need a reward without a restaurant, and either a scene
    // level index above 0 or a progress of at least 2. Index 1 with progress 1 gives two, index 0
    // with progress 1 gives one, and a restaurant gives one even at index 3.
    const std::vector<Case> cases = {{false, 0, 1, false}, {false, 0, 2, true}, {false, 0, 0, false},
                                     {false, 1, 1, true},  {true, 0, 2, false}, {true, 3, 1, false}};
    for (const Case& c : cases) {
        levelNode.SetProgress(c.progress, false);
        // The cases also go downwards, from progress 2 to 0. If SetProgress leaves a higher value
        // standing, the wanted one is written directly.
        if (levelNode.Progress.Value() > c.progress) levelNode.Progress.SetValue(c.progress);
        sceneManager->Current.SetValue(c.currentLevel);
        // All levels get the same setting, so the result doesn't depend on which entry the
        // progress selects.
        for (auto& level : ceremony->_levels) level._cafeData = c.restaurant ? &cafe : nullptr;
        EXPECT_EQ(ceremony->CanUseBothCards(), c.both)
            << c.restaurant << " " << c.currentLevel << " " << c.progress;
    }
}

TEST_F(UiNewLevelAnimationTest, TheSecondCardsLootIsTheFirstsMultipliedAndRoundedDown) {
    struct Case {
        float multiplier;
        int amount;
        int expected;
    };
    // 7 times 3 is 21. 7 times 1.5 is 10.5, which becomes 10, so a fraction is cut off and not
    // rounded up.
    for (const Case& c : {Case{3.0f, 7, 21}, Case{1.5f, 7, 10}}) {
        ceremony->_lootMultiplier = c.multiplier;
        ceremony->_levels[1]._reward = {{&coins, c.amount}};
        ceremony->StartAnimation();
        const auto first = ceremony->FirstCard()->Data.Value();
        const auto second = ceremony->SecondCard()->Data.Value();
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->LootEntries.at(0).amount, c.amount);
        EXPECT_EQ(second->LootEntries.at(0).amount, c.expected);
        // The second card never carries a restaurant here; its data is the multiplied loot.
        EXPECT_FALSE(second->CafeData);
        // The ceremony is broken off by hand. Without the reset of InProgress the start in the
        // next round would be ignored as a start during a running ceremony.
        ceremony->ClearSequences();
        ceremony->InProgress.SetValue(false);
    }
}

TEST_F(UiNewLevelAnimationTest, ARewardIndexPastTheTableReadsItsLastEntryAndAnEmptyTableAPlainMoneyCard) {
    levelNode.SetProgress(9, false);
    ceremony->StartAnimation();
    // Progress 9 lies past the table, so the card shows the last entry, whose amount is 350, and
    // the warning names the level asked for.
    EXPECT_EQ(ceremony->FirstCard()->Data.Value()->LootEntries.at(0).amount, 350);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no reward for level 9"), 1);
    ceremony->ClearSequences();
    ceremony->InProgress.SetValue(false);

    // With no entry to fall back on, the card must still get a data object, only without loot or
    // cafe, so its presenter has something to show.
    ceremony->_levels.clear();
    ceremony->StartAnimation();
    const auto data = ceremony->FirstCard()->Data.Value();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->LootEntries.empty());
    EXPECT_FALSE(data->CafeData);
}

TEST_F(UiNewLevelAnimationTest, ACollectOnTheFirstInteractableFrameLeavesNoRevealTweenRunning) {
    levelNode.SetProgress(2, false);
    Step();
    RevealToButtons();
    // A copy of the shared pointers keeps the reveal queues alive and readable even if the collect
    // replaces the ceremony's own list.
    const std::vector<std::shared_ptr<Core::EZTween::EZQueue>> reveal = ceremony->_sequences;
    ceremony->StartCollectAnimation();
    // A reveal tween still running here would write to the same cards and buttons as the collect
    // animation.
    for (const auto& queue : reveal) EXPECT_FALSE(queue->IsRunning());
    // Both buttons lock within the call itself, before another frame, so a second click can't
    // start another collect.
    EXPECT_FALSE(Interactable(ceremony->_references.CollectButton.Get()));
    EXPECT_FALSE(Interactable(ceremony->_references.CollectButtonRv.Get()));
}

TEST_F(UiNewLevelAnimationTest, HiddenButtonsKeepTheirXAndTakeTheHiddenY) {
    const auto& r = ceremony->_references;
    ceremony->StartAnimation();
    // Read before any frame has passed: the start itself must place the buttons at the hidden
    // height of -125.
    EXPECT_EQ(engine::RectTransform::Of(r.CollectButtonRv->gameObject())->anchoredPosition, glm::vec2(200.0f, -125.0f));
    EXPECT_EQ(engine::RectTransform::Of(r.SoloCollectButton->gameObject())->anchoredPosition, glm::vec2(-200.0f, -125.0f));
    StepUntil([&] { return Interactable(); });
    // The reveal moves the solo button from -125 to 150 in y, and x stays at -200.
    EXPECT_EQ(engine::RectTransform::Of(r.SoloCollectButton->gameObject())->anchoredPosition, glm::vec2(-200.0f, 150.0f));
}

// ---- Collecting ------------------------------------------------------------------------------

class CollectTest : public UiNewLevelAnimationTest {
protected:
    // Entry 2 matches progress 2, which also brings out both cards. The skins differ so that a
    // test can tell by the raised purchase node which card was granted.
    CollectTest() {
        first = &MakeSkin("first");
        second = &MakeSkin("second");
        auto& reward = ceremony->_levels[2];
        reward._reward = {{&coins, 250}};
        reward._firstCardSkin = first;
        reward._secondCardSkin = second;
        levelNode.SetProgress(2, false);
        CountFinished();
        Step();
    }
    // Steps until the level rose and the grant is through.
    void Settle() {
        StepUntil([&] { return !ceremony->IsInProgress(); });
        // The level and the loot arrive after InProgress falls, so reading them straight after the
        // wait above could be too early.
        Step(30);
    }
    SkinDefinition* first = nullptr;
    SkinDefinition* second = nullptr;
};

TEST_F(CollectTest, APlainCollectGrantsTheFirstCard) {
    RevealToButtons();
    Click(ceremony->_references.CollectButton.Get());
    Settle();
    EXPECT_EQ(levelNode.Progress.Value(), 3);
    EXPECT_EQ(Balance(), 250);
    // Stops the test if nothing was recorded, because back() on an empty list is undefined.
    ASSERT_FALSE(provider->lootEvents.empty());
    EXPECT_EQ(provider->lootEvents.back().Reason, Modules::Looting::LootTransactionReason::Progression);
    EXPECT_EQ(first->purchaseNode->Progress.Value(), 1);
    EXPECT_EQ(second->purchaseNode->Progress.Value(), 0);
    // Rewarded marks a grant paid for by an advert, so it must be false after a plain collect.
    EXPECT_FALSE(provider->nodeEvents.back().Rewarded());
}

TEST_F(CollectTest, TheCoinsFlyToThePlayerAFifthOfASecondAfterTheLootWasReceived) {
    // Active, as content templates are: the pool's copies take the template's active state.
    engine::GameObject& coinTemplate = Create("coin");
    auto& model = coinTemplate.AddComponent<Modules::Looting::ModelLootable>();
    coins.prefab = &coinTemplate;
    engine::GameObject& playerGo = Create("player");
    playerGo.transform().SetPosition({4.0f, 0.0f, 2.0f});
    playerGo.AddComponent<Modules::Player::ModelPlayer>();
    // The pool is looked up by the template's component, so this is the one that serves copies of
    // the coin prefab set above.
    auto& pool = Core::Pooling::PrefabPool<Modules::Looting::ModelLootable>::Instance(model);
    // Counts the active children of the pool's holder. Idle copies stay there but are inactive,
    // and a missing holder counts as 0.
    const auto flying = [&] {
        int n = 0;
        if (engine::GameObject* holder = pool.holder())
            for (engine::Transform* t : holder->transform().children()) n += t->gameObject().activeSelf();
        return n;
    };
    Step();

    RevealToButtons();
    Click(ceremony->_references.CollectButton.Get());
    // The balance is the signal that the loot was received. The flight is timed from this moment
    // and not from the click.
    StepUntil([&] { return Balance() == 250; });
    const double received = engine::Time::time();
    // On the frame the balance changes no coin may be in the air yet.
    EXPECT_EQ(flying(), 0);
    StepUntil([&] { return flying() > 0; }, 2.0);
    EXPECT_NEAR(engine::Time::time() - received, Presenter::kCoinsDelaySeconds, 1.5 / 60);
    EXPECT_EQ(flying(), 25) << "250 coins show as 25";
    StepUntil([&] { return flying() == 0; }, 5.0);
    // Every copy that flew has to be back in the pool, 25 out and 25 idle.
    EXPECT_EQ(pool.IdleCount(), 25u);
    EXPECT_EQ(Balance(), 250) << "the flight is only a show";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(CollectTest, ARewardedCollectGrantsTheSecondCardWhenTheAdvertPays) {
    RevealToButtons();
    Click(ceremony->_references.CollectButtonRv.Get());
    // The click only requests the advert. Nothing is granted until it pays.
    ASSERT_EQ(rewarded->placements, (std::vector<std::string>{"LevelUp"}));
    // For 120 frames the advert gives no answer, and the ceremony must stay open with its buttons
    // usable.
    Step(120);
    EXPECT_TRUE(ceremony->IsInProgress());
    EXPECT_TRUE(Interactable());
    rewarded->Pay();
    Settle();
    EXPECT_EQ(levelNode.Progress.Value(), 3);
    // The second card holds three times the first: 250 times 3 is 750. The first card's 250 isn't
    // added on top.
    EXPECT_EQ(Balance(), 750);
    EXPECT_EQ(first->purchaseNode->Progress.Value(), 0);
    EXPECT_EQ(second->purchaseNode->Progress.Value(), 1);
    EXPECT_TRUE(provider->nodeEvents.back().Rewarded());
}

TEST_F(CollectTest, AnUnpaidAdvertLeavesTheCeremonyWaitingAndALateRewardChangesNothing) {
    RevealToButtons();
    Click(ceremony->_references.CollectButtonRv.Get());
    Step(60);
    Click(ceremony->_references.CollectButton.Get());
    // The reward comes in while the plain collect is already playing. It must neither switch the
    // grant to the second card nor finish the ceremony twice.
    rewarded->Pay();
    Settle();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(levelNode.Progress.Value(), 3);
    EXPECT_EQ(Balance(), 250);
    EXPECT_EQ(second->purchaseNode->Progress.Value(), 0);
    // A further 300 frames give a delayed second level rise time to show itself.
    Step(300);
    EXPECT_EQ(levelNode.Progress.Value(), 3);
}

TEST_F(CollectTest, ARestaurantCardGrantsNoSkin) {
    ceremony->_levels[2]._cafeData = &MakeCafe("second restaurant");
    RevealToButtons();
    // A restaurant reward brings out one card even at progress 2, so the solo button is the one to
    // click.
    EXPECT_TRUE(ceremony->_references.SoloCollectButton->gameObject().activeSelf());
    Click(ceremony->_references.SoloCollectButton.Get());
    Settle();
    EXPECT_EQ(levelNode.Progress.Value(), 3);
    // The entry still names a first skin, but the restaurant takes precedence and only the coins
    // are granted.
    EXPECT_EQ(first->purchaseNode->Progress.Value(), 0);
    EXPECT_EQ(Balance(), 250);
}

TEST_F(CollectTest, AClickOnAButtonThatIsNotInteractableDoesNothing) {
    RevealToButtons();
    Button* plain = ceremony->_references.CollectButton.Get();
    EXPECT_TRUE(plain->GetComponent<engine::Image>()->raycastTarget);
    plain->Interactable.SetValue(false);
    // The image stops taking raycasts together with Interactable, so a locked button doesn't catch
    // the pointer either.
    EXPECT_FALSE(plain->GetComponent<engine::Image>()->raycastTarget);
    Click(plain);
    Step(600);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(ceremony->IsInProgress());
}

TEST_F(CollectTest, TwoThresholdsInOneGrantGiveTwoCeremoniesEachGrantingItsOwnCard) {
    // The constructor left the progress at 2; it is written directly to go back down to 1.
    levelNode.Progress.SetValue(1);
    Step();
    bar->levels = {{2}, {4}, {100}};
    ceremony->_levels[1]._reward = {{&coins, 10}};
    ceremony->_levels[2]._reward = {{&coins, 1000}};
    // Five points pass the thresholds 2 and 4 but not 100, so two ceremonies are due and the
    // second has to wait for the first.
    bar->AddExperience(*starSource, 5);
    for (int level : {2, 3}) {
        StepUntil([&] { return Interactable(); });
        ASSERT_TRUE(Interactable()) << level;
        // The first ceremony starts from level 1 with a single card and its solo button, the
        // second from level 2 with two cards.
        Button* button = level == 2 ? ceremony->_references.SoloCollectButton.Get() : ceremony->_references.CollectButton.Get();
        Click(button);
        StepUntil([&] { return levelNode.Progress.Value() == level; });
        Step(30);
    }
    EXPECT_EQ(finished, 2);
    // 10 from entry 1 and 1000 from entry 2. A reward read again after the level had risen would
    // give a different sum.
    EXPECT_EQ(Balance(), 1010);
    EXPECT_EQ(first->purchaseNode->Progress.Value(), 1);
    Step(600);
    EXPECT_EQ(levelNode.Progress.Value(), 3);
}

TEST_F(CollectTest, AnOnProgressWithoutACeremonyGrantsNothing) {
    // The node rises without a ceremony having prepared a reward, so there is nothing to hand out.
    levelNode.Upgrade(false);
    Step(30);
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(first->purchaseNode->Progress.Value(), 0);
}

TEST_F(CollectTest, TheStartStopsThePlayerOnceAndHidesTheBarUntilTheFinish) {
    int releases = 0;
    joystick->Register(Modules::Joystick::JoystickDefinition::JoystickListener::Fn(
        [&](const Modules::Joystick::CommandJoystick& c) { releases += c.state == Modules::Joystick::JoystickState::Release; }));
    // Drops whatever the registration itself may have delivered, so only releases from the
    // ceremony are counted.
    releases = 0;
    RevealToButtons();
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(bar->Visible.Value());
    Click(ceremony->_references.CollectButton.Get());
    Settle();
    EXPECT_TRUE(bar->Visible.Value());
    // Still 1 after the finish: the release belongs to the start alone.
    EXPECT_EQ(releases, 1);
}

TEST_F(CollectTest, OneOnLevelPerLevelUpWhateverNodeThePlayerListensTo) {
    // When the player listens to the level node it can hear the rise directly. With the other
    // node, which the ceremony doesn't raise, OnLevel has to come through the feedback component.
    // Both routes must add up to one call.
    for (bool sameNode : {true, false}) {
        engine::GameObject& go = Create("player");
        // The player is built inactive so that its node and the feedback child are in place before
        // anything is enabled.
        go.SetActive(false);
        auto& player = go.AddComponent<Modules::Player::ModelPlayer>();
        player.nodePlayerLevel = sameNode ? &levelNode : &MakeNode("other_level");
        Create("feedback").transform().SetParent(&go.transform(), false);
        go.transform().GetChild(0)->gameObject().AddComponent<Modules::NewLevelUI::StartNewLevelAnimationOnPlayerLevel>();
        go.SetActive(true);
        int levels = 0;
        player.OnLevel.AddListener(VoidListener::Fn([&] { ++levels; }));
        Step();
        RevealToButtons();
        Click(ceremony->_references.CollectButton.Get());
        Settle();
        EXPECT_EQ(levels, 1) << sameNode;
        // The listener holds a reference to this round's counter, so the player must be gone
        // before the counter goes out of scope. It would also hear the next round's level-up.
        engine().DestroyImmediate(&go);
    }
}

}  // namespace
