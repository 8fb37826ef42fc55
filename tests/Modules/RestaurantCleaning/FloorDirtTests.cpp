/*
 * Follows floor dirt through its cycle: it fades in as pollution rises, is erased by painting its
 * alpha away, counts as cleaned at a quarter, fades out and is restored to white for the next
 * round. MakeFloor sets up the floor with a wait before the pollution and the time it takes to
 * fill, and the tests step to chosen points of these. Erasing acts on the paint surface, the
 * coverage counter turns it into a ratio, and the floor reads its cleaning share from that after a
 * frame.
 */
#include <gtest/gtest.h>

#include "Modules/CleaningBase/CleaningFixture.h"

namespace {

class FloorDirtTest : public CleaningTest {
protected:
    float Alpha(engine::GameObject& go) { return go.GetComponent<engine::Renderer>()->materials()[0]->color.a; }
    bool Shown(engine::GameObject& go) { return go.GetComponent<engine::Renderer>()->enabled(); }
    engine::PaintSurface& Surface(engine::GameObject& go) { return *go.GetComponent<engine::PaintSurface>(); }
    // Erases a share of the dirt plane's texels (rows from the top).
    void Erase(engine::GameObject& go, float share) {
        auto& s = Surface(go);
        engine::PaintBrush brush;
        brush.radius = 0.02f;
        brush.color = {0, 0, 0, 0};
        brush.channelMask = engine::PaintBrush::kAlpha;
        const int rows = static_cast<int>(share * 64);
        for (int y = 0; y < rows; ++y) {
            // The plane runs from -2 to 2 in 64 rows of 0.0625, and each stroke follows the middle
            // of one row, the first at -1.96875. The radius of 0.02 stays within the row, and the
            // ends at 2.2 reach past both edges. Rows always start at the top, so two calls
            // overlap instead of adding up.
            const float z = -2 + (y + 0.5f) * 4.0f / 64;
            s.Paint(brush, {-2.2f, 0.01f, z}, {2.2f, 0.01f, z});
        }
    }
};

TEST_F(FloorDirtTest, UnlockedDirtFollowsThePollutionAndLockedDirtKeepsItsLook) {
    auto& parent = MakeNode("parent");
    auto& locked = MakeNode("washroom", &parent, 1);
    auto& hidden = MakeDirt("Behind", &locked, {6, 0.01f, 6});
    extraDirt = {&hidden};
    MakeFloor({}, {1, 1}, {10, 10});
    EXPECT_FALSE(Shown(*dirt)) << "clean at first";
    EXPECT_FALSE(Shown(hidden));
    // The wait is 1 s and the filling takes 10 s, so after about 6 s the pollution is (6 - 1) / 10
    // = 0.5, which the alpha follows.
    StepSeconds(6 - 1.0 / 60);
    EXPECT_NEAR(Alpha(*dirt), 0.5f, 0.01f);
    EXPECT_TRUE(Shown(*dirt));
    EXPECT_EQ(Alpha(hidden), 1.0f);
    EXPECT_FALSE(Shown(hidden));
    EXPECT_EQ(coverage->counters.size(), 1u);

    parent.Upgrade(false);  // the late quad joins the alpha, the look and the counters
    Step();
    EXPECT_TRUE(Shown(hidden));
    EXPECT_NEAR(Alpha(hidden), Alpha(*dirt), 0.01f);
    EXPECT_EQ(coverage->counters.size(), 2u);
}

TEST_F(FloorDirtTest, ABoosterOnACleanFloorLeavesThePainterOffAndTheShareAtZero) {
    auto& path = MakePath("Path", {{-1, 0, 0}, {1, 0, 0}});
    MakeFloor({&path}, {100, 100}, {100, 100});
    booster->AddSeconds(10);
    StepSeconds(2);
    ASSERT_TRUE(floor->IsInProgress().Value());
    EXPECT_FALSE(painter->gameObject().activeSelf());
    EXPECT_EQ(floor->CleaningPercentage().Value(), 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Cleaning started: Floor (robot)"), 1);
}

TEST_F(FloorDirtTest, AQuarterErasedCleansFadesOutWhitensAndStartsANewCycle) {
    MakeFloor({}, {1, 1}, {1, 1});
    StepSeconds(2.1);
    ASSERT_TRUE(floor->IsPolluted().Value());
    floor->IsInProgress().SetValue(true);
    // 0.20 * 64 is cut to 12 rows, a real share of 0.1875, just short of the quarter that counts
    // as cleaned.
    Erase(*dirt, 0.20f);
    Step();
    EXPECT_NEAR(floor->CleaningPercentage().Value(), 0.20f, 0.02f);
    EXPECT_FALSE(floor->IsCleaned().Value());

    floor->IsInProgress().SetValue(false);  // stopped below the threshold: the paint stays
    StepSeconds(2);
    EXPECT_LT(coverage->Ratio(), 0.85f);
    floor->IsInProgress().SetValue(true);
    Step();
    EXPECT_NEAR(floor->CleaningPercentage().Value(), 0.20f, 0.02f) << "resumes from what is left";

    // 16 rows from the top, 12 of them erased already, bring the total to exactly 0.25.
    Erase(*dirt, 0.25f);
    Step();
    EXPECT_TRUE(floor->IsCleaned().Value() || floor->PollutionPercentage().Value() == 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Cleaning area cleaned: Floor (0.25)"), 1);
    EXPECT_FALSE(floor->IsInProgress().Value());
    StepSeconds(0.2);
    EXPECT_GT(Alpha(*dirt), 0.0f);
    EXPECT_LT(Alpha(*dirt), 1.0f);
    StepSeconds(0.3);
    EXPECT_EQ(floor->PollutionPercentage().Value(), 0.0f);
    EXPECT_FLOAT_EQ(coverage->Ratio(), 1.0f) << "cleared to white";
    EXPECT_EQ(Surface(*dirt).Texel(0, 0), glm::u8vec4(255));
    EXPECT_FALSE(Shown(*dirt));
    EXPECT_FALSE(floor->IsCleaned().Value());
    StepSeconds(2.1);
    EXPECT_TRUE(floor->IsPolluted().Value()) << "a new cycle";
}

TEST_F(FloorDirtTest, AnUnloadMidFadeRestoresNothing) {
    MakeFloor({}, {0, 0}, {1, 1});
    StepSeconds(1.1);
    floor->IsInProgress().SetValue(true);
    Erase(*dirt, 0.3f);
    Step();
    StepSeconds(0.1);
    engine().DestroyImmediate(&counter->gameObject());
    StepSeconds(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "EZ interrupted"), 0);
    EXPECT_NE(Surface(*dirt).Texel(32, 0), glm::u8vec4(255)) << "the paint stays erased";
}

}  // namespace
