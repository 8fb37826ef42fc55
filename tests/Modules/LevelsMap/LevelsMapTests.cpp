// The level map: restaurant status, the unlock of a plot bought in the restaurant, the floors,
// the presenter's fades and camera swap, and the start checks.
#include <gtest/gtest.h>

#include "Modules/LevelsMap/CafeStatus.h"
#include "Modules/PassiveIncome/ModelPassiveIncomeCard.h"
#include "Modules/LevelsMap/LevelsMapFixture.h"
#include "engine/Animation/Animator.h"

namespace {

using Modules::LevelsMap::CafeStatus;

// Counts how often a signal fires. Listeners are bound to the counter's address, so they have to
// be removed before it goes out of scope.
struct Counter {
    int n = 0;
    void On() { ++n; }
};

TEST_F(MapTest, StatusOfARestaurant) {
    MakeMap();
    Step();
    // A complete record that no plot refers to; the map has to answer Locked for it instead of
    // failing.
    Cafe& elsewhere = MakeCafe("not on the map", 5, 9, dinerPrestige);
    EXPECT_EQ(map->GetCafeStatus(&elsewhere), CafeStatus::Locked) << "no plot";
    EXPECT_EQ(map->GetCafeStatus(nullptr), CafeStatus::Locked);
    EXPECT_EQ(map->GetCafeStatus(laundry->CafeData()), CafeStatus::Locked) << "node locked";
    // Unlocking only puts the plot up for sale. It counts as bought from level 1, so at level 0
    // its restaurant is still locked.
    laundryNode.Unlock();
    EXPECT_EQ(laundryNode.Progress.Value(), 0);
    EXPECT_EQ(map->GetCafeStatus(laundry->CafeData()), CafeStatus::Locked) << "node unlocked at level 0";
    EXPECT_FALSE(map->Visible.Value());
    EXPECT_EQ(map->GetCafeStatus(diner->CafeData()), CafeStatus::UnlockedAndSelected) << "current while hidden";
    // Selected means that the restaurant's level index equals the current scene. With the scene at
    // 1 the diner drops to Unlocked, while CurrentLevelPart keeps its value from the start.
    scenes->Current.SetValue(1);
    EXPECT_EQ(map->GetCafeStatus(diner->CafeData()), CafeStatus::Unlocked);
    EXPECT_EQ(map->CurrentLevelPart.Value().Get(), diner) << "the current plot is set at start only";
    EXPECT_EQ(map->LastUnlockedPart.Value().Get(), diner);
    EXPECT_EQ(&map->GetLevel(1), laundry);
    EXPECT_EQ(map->GetLevelIndex(*laundry), 1);
    EXPECT_THROW(map->GetLevel(2), std::out_of_range);
    // A null floor has to be accepted and visit nothing, so the count stays at the 1 reached on
    // the real floor.
    Modules::LevelsMap::LevelsMapFloorModel* none = nullptr;
    int locked = 0;
    map->ForEachLockedLevelOnFloor(floor, [&](Part& p) {
        ++locked;
        EXPECT_EQ(&p, laundry);
    });
    map->ForEachLockedLevelOnFloor(none, [&](Part&) { ++locked; });
    EXPECT_EQ(locked, 1);
    Modules::Looting::LootableDefinition* currency = nullptr;
    EXPECT_TRUE(map->TryGetCurrentLootableDefinition(currency));
    EXPECT_EQ(currency, &coins);
}

TEST_F(MapTest, ThePresenterStartsByClosingOnce) {
    MakeMap();
    Counter fadeIns, fadeOuts;
    fade->FadeInStarted.AddListener<&Counter::On>(&fadeIns);
    fade->FadeOutStated.AddListener<&Counter::On>(&fadeOuts);
    // Long enough for the whole closing, fade in and fade out, so a second run started by mistake
    // would be counted too.
    StepSeconds(2.0);
    fade->FadeInStarted.RemoveListener<&Counter::On>(&fadeIns);
    fade->FadeOutStated.RemoveListener<&Counter::On>(&fadeOuts);
    EXPECT_EQ(fadeIns.n, 1);
    EXPECT_EQ(fadeOuts.n, 1);
    // The state at rest: game camera on, map camera and root off, button back and the screen
    // clear. Other tests step the same 2 s to begin from here.
    EXPECT_TRUE(gameCamera->enabled());
    EXPECT_FALSE(mapCamera->activeSelf());
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(button->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(fade->Fade.Value(), 0.0f);
}

TEST_F(MapTest, BuyingTheNextPlotMakesItCurrentAndPresentsIt) {
    MakeMap();
    StepSeconds(2.0);
    laundryNode.Unlock();
    // Unlock and Upgrade are separate steps; the rise of the level to 1 is what the map treats as
    // a purchase.
    laundryNode.Upgrade(false);
    EXPECT_EQ(scenes->Current.Value(), 0) << "progress arrives at the end of the frame";
    Step();
    EXPECT_EQ(scenes->Current.Value(), 1);
    // The stamp belongs to the restaurant being left, index 0. Its income starts to build up from
    // the moment of the purchase.
    EXPECT_EQ(prefs().GetInt("CollectTime0", 0), static_cast<int32_t>(clock.Now().unixSeconds));
    EXPECT_TRUE(map->Visible.Value());
    EXPECT_TRUE(map->AnimationState.Value());
    EXPECT_FALSE(map->CloseButtonActive.Value());
    EXPECT_EQ(map->CurrentLevelPart.Value().Get(), laundry);
    EXPECT_EQ(map->LastUnlockedPart.Value().Get(), laundry);
    EXPECT_TRUE(floor->gameObject().activeSelf()) << "the second plot of a floor keeps it active";
    EXPECT_TRUE(diner->PlayerCar()->Visible.Value()) << "the previous plot's car is parked";
    EXPECT_TRUE(drag->IsBlocked());
    Step();
    EXPECT_TRUE(ops->_markerTransform->gameObject().activeSelf()) << "marker on the previous plot, a frame later";
    // Fade 0.4 s, then the map; its wait of 0.5 s; the appear state (none on this animator: at once).
    StepSeconds(0.41);
    EXPECT_FALSE(gameCamera->enabled());
    EXPECT_TRUE(mapCamera->activeSelf());
    EXPECT_FALSE(map->CompletelyVisible.Value());
    EXPECT_FALSE(popup->CurrentData.Value());
    StepSeconds(0.5);
    EXPECT_TRUE(map->CompletelyVisible.Value());
    EXPECT_EQ(popup->CurrentData.Value().Get(), laundry->CafeData());
    EXPECT_FALSE(presenter->HasNewUnlockedLevelPart());

    // A later rise of the node changes nothing.
    const int32_t stamp = prefs().GetInt("CollectTime0", 0);
    // With the clock moved by 100 s and the scene set back to 0, a second reaction to the node
    // would show up as a new stamp or as scene 1.
    clock.Advance(100);
    scenes->Current.SetValue(0);
    laundryNode.Upgrade(false);
    Step(2);
    EXPECT_EQ(scenes->Current.Value(), 0);
    EXPECT_EQ(prefs().GetInt("CollectTime0", 0), stamp);
}

TEST_F(MapTest, TheFirstPlotOfAFloorLeavesItInactive) {
    // Set before the map is activated, since the start step decides which plots count as bought.
    // At 0 no plot is, so the floor begins inactive.
    dinerNode.initialStep = 0;
    MakeMap(false);
    floor->_parts = {laundry};
    laundryNode.Unlock();
    root->SetActive(true);
    EXPECT_FALSE(floor->gameObject().activeSelf()) << "no plot unlocked";
    presenter->gameObject().SetActive(true);
    Step();
    laundryNode.Upgrade(false);
    Step();
    EXPECT_FALSE(floor->gameObject().activeSelf()) << "the first plot of a floor";
    EXPECT_EQ(map->CurrentLevelPart.Value().Get(), laundry);
    // The marker appears a frame after the map opens, so its absence is only meaningful after this
    // step.
    Step();
    EXPECT_FALSE(ops->_markerTransform->gameObject().activeSelf()) << "no earlier plot: no marker";
}

TEST_F(MapTest, HideDuringTheOpeningFadeLeavesTheGameCamera) {
    MakeMap();
    StepSeconds(2.0);
    laundryNode.Unlock();
    laundryNode.Upgrade(false);
    Step();
    // 0.2 s is halfway through the 0.4 s opening fade, before the cameras swap.
    StepSeconds(0.2);
    map->Hide();
    // Longer than what is left of the opening, so a camera swap or popup that the Hide failed to
    // cancel would have happened by now.
    StepSeconds(3.0);
    EXPECT_TRUE(gameCamera->enabled());
    EXPECT_FALSE(mapCamera->activeSelf());
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(map->CompletelyVisible.Value());
    EXPECT_FALSE(popup->CurrentData.Value());
    EXPECT_FLOAT_EQ(fade->Fade.Value(), 0.0f);
    EXPECT_FALSE(drag->IsBlocked());
}

TEST_F(MapTest, BrowsingShowsTheMapCarAtTheCurrentPlot) {
    MakeMap();
    StepSeconds(2.0);
    button->Clicked.Emit();
    EXPECT_TRUE(map->Visible.Value());
    EXPECT_TRUE(map->CloseButtonActive.Value());
    EXPECT_FALSE(map->AnimationState.Value());
    // While browsing, the map's own car is shown and the plot's parked car is not; after a
    // purchase the previous plot's car is the one on view.
    EXPECT_TRUE(map->PlayerCar()->Visible.Value());
    EXPECT_FALSE(diner->PlayerCar()->Visible.Value());
    EXPECT_FALSE(button->gameObject().activeSelf());
    // Opening the map hid the button. It is switched on again so that the next click is refused
    // for the fade and not for a hidden button.
    button->gameObject().SetActive(true);
    StepSeconds(0.1);
    map->Hide();
    button->Clicked.Emit();
    EXPECT_FALSE(map->Visible.Value()) << "ignored mid-fade";
    // Closing a map that is already hidden has to leave it hidden.
    map->Close.Emit();
    EXPECT_FALSE(map->Visible.Value());
}

TEST_F(MapTest, APlotOutOfItsPlaceIsReported) {
    MakeMap(false);
    // Changed between building and activation, because the positions are checked when the map
    // starts.
    laundry->CafeData()->_levelIndex = 4;
    root->SetActive(true);
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "Level map plot laundry stands at position 1 but its restaurant's level index is 4"), 1);
}

}  // namespace
