/*
 * Checks that a progress bar derives its fill from current over max and tells listeners about real
 * changes alone. Setup copies a record into the observable values, and writing Current by itself
 * refreshes the fill too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Modules/UI/ProgressBar/UiProgressBar.h"
#include "engine/Listener.h"
#include "support/EngineFixture.h"

using Modules::UI::ProgressBar::ProgressBarData;
using Modules::UI::ProgressBar::UiProgressBar;

namespace {

class UiProgressBarTest : public EngineTest {
protected:
    UiProgressBar& bar = Create("bar").AddComponent<UiProgressBar>();
};

// The fill is the plain fraction: 3 of 2 gives 1.5 and -1 of 2 gives -0.5, while a max of 0 gives
// 0 instead of a division.
TEST_F(UiProgressBarTest, SetupFillsCurrentOverMaxWithoutClampingAndGuardsAZeroMax) {
    struct Case {
        int current;
        int max;
        float fill;
    };
    for (const Case c : {Case{1, 4, 0.25f}, Case{3, 2, 1.5f}, Case{5, 0, 0.0f}, Case{0, 3, 0.0f}, Case{-1, 2, -0.5f}}) {
        bar.Setup(ProgressBarData("Speed", c.current, c.max, 0.99f));
        EXPECT_EQ(bar.Title.Value(), "Speed");
        EXPECT_EQ(bar.Current.Value(), c.current);
        EXPECT_EQ(bar.Max.Value(), c.max);
        EXPECT_FLOAT_EQ(bar.FillAmount.Value(), c.fill) << c.current << " / " << c.max << " (the record's fill is ignored)";
    }
}

TEST_F(UiProgressBarTest, CurrentAloneUpdatesTheFillAndEqualSetupsNotifyNobody) {
    bar.Setup(ProgressBarData("", 1, 2, 0.0f));
    std::vector<float> fills;
    bar.FillAmount.AddListener(engine::Listener<void(const float&)>::Fn([&](const float& f) { fills.push_back(f); }));
    fills.clear();

    bar.Current.SetValue(2);
    EXPECT_EQ(fills, (std::vector<float>{1.0f}));

    fills.clear();
    bar.Setup(ProgressBarData("", 2, 2, 0.0f));
    EXPECT_TRUE(fills.empty());

    // Current is written first: one intermediate fraction, then the final one.
    bar.Setup(ProgressBarData("", 4, 8, 0.0f));
    // Starting from 2 of 2, Current becomes 4 while Max is still 2, which gives 2.0; then Max
    // becomes 8, which gives 0.5.
    EXPECT_EQ(fills, (std::vector<float>{2.0f, 0.5f}));
}

}  // namespace
