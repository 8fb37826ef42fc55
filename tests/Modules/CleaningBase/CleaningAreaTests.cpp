/*
 * Checks the life of a floor area: it rests, grows dirty, counts as polluted, is cleaned at a
 * share of its surface and starts over with Restore. It also checks the block manager, which
 * switches objects off while areas are polluted and counts the blocks per object. MakeFloor wires
 * the area and steps one frame, and the tests then drive it with stepped time or by setting its
 * percentages directly.
 */
#include <gtest/gtest.h>

#include "Modules/CleaningBase/States/AwaitingState.h"
#include "Modules/CleaningBase/States/CleaningState.h"
#include "Modules/CleaningBase/States/ManualCleaningState.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "Modules/CleaningBase/CleaningFixture.h"

using Modules::CleaningBase::BlockGameObjectsManager;
namespace States = Modules::CleaningBase::States;

namespace {

class CleaningAreaTest : public CleaningTest {};

TEST_F(CleaningAreaTest, PollutionRestsThenGrowsToFullOnceAndTheShareCleansAtItsThreshold) {
    MakeFloor();
    int polluted = 0;
    auto& area = *floor;
    area.Polluted().AddListener(engine::Listener<void()>::Fn([&polluted] { ++polluted; }));
    // Together with the set-up frame this comes to one frame less than the 15 s delay, the last
    // moment at which pollution must still be 0.
    StepSeconds(15 - 2.0 / 60);  // the set-up stepped one frame
    EXPECT_EQ(area.PollutionPercentage().Value(), 0.0f);
    // 45 s is half of the 90 s growth time, hence 0.5.
    StepSeconds(45);
    EXPECT_NEAR(area.PollutionPercentage().Value(), 0.5f, 0.01f);
    EXPECT_FALSE(area.IsPolluted().Value());
    // With the earlier steps and the set-up frame this makes 105 s: 15 s of delay and 90 s of
    // growth.
    StepSeconds(45 + 1.0 / 60);
    EXPECT_EQ(area.PollutionPercentage().Value(), 1.0f);
    EXPECT_TRUE(area.IsPolluted().Value());
    EXPECT_TRUE(area.ArrowVisible().Value());
    // A full floor must stay quiet: Polluted fires on reaching 1, not on each frame spent there.
    StepSeconds(5);
    EXPECT_EQ(polluted, 1);

    area.IsInProgress().SetValue(true);
    EXPECT_FALSE(area.ArrowVisible().Value());
    int cleaned = 0;
    area.Cleaned().AddListener(engine::Listener<void()>::Fn([&cleaned] { ++cleaned; }));
    // Set by hand on either side of the threshold: 0.24 is not enough, and 0.25 exactly ends the
    // cleaning and fires Cleaned once.
    area.CleaningPercentage().SetValue(0.24f);
    EXPECT_FALSE(area.IsCleaned().Value());
    area.CleaningPercentage().SetValue(0.25f);
    EXPECT_TRUE(area.IsCleaned().Value());
    EXPECT_FALSE(area.IsInProgress().Value());
    EXPECT_EQ(cleaned, 1);
    area.EnterManual();  // a new in-progress is possible only after the restore
    area.Restore();
    EXPECT_EQ(area.PollutionPercentage().Value(), 0.0f);
    EXPECT_FALSE(area.IsCleaned().Value());
}

TEST_F(CleaningAreaTest, ALockedNodeOrARunningBoosterHoldsThePollution) {
    auto& parent = MakeNode("parent");
    auto& locked = MakeNode("locked_area", &parent, 1);
    ASSERT_FALSE(locked.Unlocked.Value());
    areaNode = &locked;
    MakeFloor({}, {1, 1}, {10, 10});
    // Far longer than the 1 s delay and 10 s growth together, so an area that ignored its locked
    // node would be full by now.
    StepSeconds(30);
    EXPECT_EQ(floor->PollutionPercentage().Value(), 0.0f);
    parent.Upgrade(false);
    ASSERT_TRUE(locked.Unlocked.Value());
    // 1 s of delay and 5 s of the 10 s growth give 0.5. Had the delay run out under the lock, 0.6
    // would show instead.
    StepSeconds(6);
    EXPECT_NEAR(floor->PollutionPercentage().Value(), 0.5f, 0.01f) << "the delay starts at the unlock";
    booster->AddSeconds(10);
    const float held = floor->PollutionPercentage().Value();
    StepSeconds(3);
    EXPECT_EQ(floor->PollutionPercentage().Value(), held);
}

TEST_F(CleaningAreaTest, ZeroPollutionTimePollutesAtOnce) {
    // A growth time of 0 must not be used as a divisor; the area is expected to be full within two
    // frames.
    MakeFloor({}, {0, 0}, {0, 0});
    Step(2);
    EXPECT_TRUE(floor->IsPolluted().Value());
}

TEST_F(CleaningAreaTest, BlocksCountPerObjectAndAreGivenBackPerArea) {
    auto& vase = Create("Vase");
    // Two blocks and one unblock leave the vase off with a count of 1. A third unblock after two
    // blocks must leave the count at 0 and not -1, or the next block would be lost.
    struct Case {
        int blocks, unblocks;
        bool active;
        int count;
    } cases[] = {{1, 0, false, 1}, {2, 1, false, 1}, {2, 2, true, 0}, {2, 3, true, 0}, {0, 1, true, 0}};
    for (const auto& c : cases) {
        // The manager and the vase are shared by the cases, so both are reset before each one.
        manager->Clear();
        vase.SetActive(true);
        for (int i = 0; i < c.blocks; ++i) manager->BlockGameObject(vase);
        for (int i = 0; i < c.unblocks; ++i) manager->UnblockGameObject(vase);
        EXPECT_EQ(vase.activeSelf(), c.active) << c.blocks << "/" << c.unblocks;
        EXPECT_EQ(manager->Blocks(vase), c.count) << c.blocks << "/" << c.unblocks;
    }
    manager->Clear();
    // The vase was switched off by something other than the manager, so an unblock must not switch
    // it on.
    vase.SetActive(false);
    manager->UnblockGameObject(vase);
    EXPECT_FALSE(vase.activeSelf()) << "an unknown object is left alone";
}

TEST_F(CleaningAreaTest, ASharedObjectStaysOffUntilEveryAreaGivesItBack) {
    auto& vase = Create("Vase");
    auto& box = Create("FlowerBox");
    MakeFloor({}, {0, 0}, {0, 0}, {&vase, &box});
    Step(2);
    ASSERT_TRUE(floor->IsPolluted().Value());
    EXPECT_FALSE(vase.activeSelf());
    manager->BlockGameObject(box);  // a second area's block
    // Restore takes back only this area's blocks: the vase goes from 1 to 0 and returns, the box
    // from 2 to 1 and stays off.
    floor->Restore();
    EXPECT_TRUE(vase.activeSelf());
    EXPECT_FALSE(box.activeSelf());

    Step(2);  // polluted again: box has two blocks
    ASSERT_TRUE(floor->IsPolluted().Value());
    engine().DestroyImmediate(&floor->gameObject());
    EXPECT_TRUE(vase.activeSelf()) << "the destroyed area gives its blocks back";
    EXPECT_FALSE(box.activeSelf()) << "the other area's block stays";
    EXPECT_EQ(manager->Blocks(box), 1);
}

TEST_F(CleaningAreaTest, AnAreaWithoutItsCleanerIsAContentError) {
    auto& go = Create("Floor");
    // The floor gets no robot child here. Switching it on is what makes it look for one, and the
    // failure is logged as one exception entry.
    go.SetActive(false);
    go.AddComponent<Floor>();
    go.SetActive(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "no PollutionCleanerModel"), 1);
}

}  // namespace
