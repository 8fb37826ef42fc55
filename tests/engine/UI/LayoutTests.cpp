/*
 * Checks the rectangles that the vertical, horizontal and grid groups give to one shared set of
 * five children, and the sizes a fitter takes from a list or a text. Each test calls Panel()
 * first, which fills the children list that At() reads, then adds layout components and runs a
 * layout pass, either with Step() or at once with LayoutRebuilder. Results are compared as world
 * rectangles with y pointing up, so a column starts at the panel's top, 800, and counts down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "UiFixture.h"

namespace {

using engine::Rect;
using glm::vec2;

class LayoutTest : public UiTest {
protected:
    // A 1000 x 800 panel with its lower-left corner at (0, 0), and five children of different
    // sizes in the wrong places.
    engine::RectTransform& Panel() {
        auto& canvas = MakeCanvas("Canvas");
        auto& panel = MakeRect(canvas.gameObject(), "Panel", {0, 0}, {1000, 800});
        // The heights all differ and add up to 250, the widths to 460; the expected sums in the
        // tests are built from these.
        const vec2 sizes[] = {{100, 50}, {120, 60}, {80, 40}, {100, 70}, {60, 30}};
        for (int i = 0; i < 5; ++i) children.push_back(&MakeRect(panel.gameObject(), "Child" + std::to_string(i), {7, 7}, sizes[i]));
        return panel;
    }
    // The panel's corner is at the world origin, so these world rectangles can be read as
    // positions within the panel.
    Rect At(int i) const { return children[static_cast<size_t>(i)]->GetWorldRect(); }
    std::vector<engine::RectTransform*> children;
};

TEST_F(LayoutTest, VerticalGroupStacksFiveChildrenDownFromThePadding) {
    auto& panel = Panel();
    children[2]->gameObject().SetActive(false);  // inactive children take no place
    auto& group = panel.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    // Left, right, top, bottom: the children start at x = 10 and the first one's top is at 800 -
    // 30 = 770.
    group.padding = {10, 20, 30, 40};
    group.spacing = 5;
    Step();  // layout runs late in the frame
    // From the top (800) down: 30 padding, then 50, 5, 60, 5, 70, 5, 30.
    EXPECT_EQ(At(0), Rect(10, 720, 100, 50));
    EXPECT_EQ(At(1), Rect(10, 655, 120, 60));
    EXPECT_EQ(At(3), Rect(10, 580, 100, 70));
    EXPECT_EQ(At(4), Rect(10, 545, 60, 30));

    group.childAlignment = engine::TextAnchor::UpperCenter;
    group.childControlWidth = true;  // across the column: the inner width
    // Applies the changed settings without running a frame. The inner width is 1000 - 10 - 20 =
    // 970, which the children now fill, so centring leaves x at 10.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_EQ(At(0), Rect(10, 720, 970, 50));
    EXPECT_EQ(At(4), Rect(10, 545, 970, 30));
}

TEST_F(LayoutTest, AnElementIgnoringLayoutKeepsItsRectangleAndTakesNoPlace) {
    auto& panel = Panel();
    auto& element = children[1]->gameObject().AddComponent<engine::LayoutElement>();
    element.ignoreLayout = true;
    // Taken before the group exists, as the rectangle that layout must leave alone.
    const Rect own = At(1);
    auto& group = panel.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_EQ(At(1), own);
    EXPECT_EQ(At(2), Rect(0, 800 - 50 - 40, 80, 40)) << "the next child moves up into its place";
    // The ignored child is the widest at 120, so the preferred width drops to 100, that of the
    // widest child still taking part.
    EXPECT_EQ(group.PreferredSize(), vec2(100, 50 + 40 + 70 + 30));

    element.SetEnabled(false);  // a disabled element takes part again
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_EQ(At(1), Rect(0, 800 - 50 - 60, 120, 60));
}

TEST_F(LayoutTest, HorizontalGroupRowsFiveChildrenWithSpacingAndAlignment) {
    auto& panel = Panel();
    auto& group = panel.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    group.padding = {10, 20, 30, 40};
    group.spacing = 5;
    group.childAlignment = engine::TextAnchor::MiddleRight;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // Widths 100+120+80+100+60 = 460, spacing 20: the block ends at 1000 - 20 = 980.
    const float start = 980 - 480;
    // Between the bottom padding of 40 and the top padding of 30 there are 730 units, and each
    // child is centred in them by its own height: the first sits at 40 + 340 = 380.
    EXPECT_EQ(At(0), Rect(start, 40 + (730 - 50) / 2.0f, 100, 50));
    EXPECT_EQ(At(1), Rect(start + 105, 40 + (730 - 60) / 2.0f, 120, 60));
    // The four children before it take 100 + 120 + 80 + 100 = 400, plus four gaps of 5.
    EXPECT_EQ(At(4), Rect(start + 420, 40 + (730 - 30) / 2.0f, 60, 30));
    // Along the row the sizes add up; across it the tallest child, 70, counts, plus 70 of padding.
    EXPECT_EQ(group.PreferredSize(), vec2(30 + 480, 70 + 70));
}

TEST_F(LayoutTest, GridFillsRowsOfCellsLeftToRightThenDown) {
    auto& panel = Panel();
    auto& grid = panel.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.padding = {10, 10, 20, 20};
    grid.cellSize = {200, 100};
    grid.spacing = {10, 15};
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // Inner width 980: (980 + 10) / 210 = 4 columns, so five children make two rows.
    EXPECT_EQ(At(0), Rect(10, 680, 200, 100));
    // The fourth column starts at 10 + 3 * 210 = 640. A fifth would need 5 * 200 + 4 * 10 = 1040,
    // more than the inner 980.
    EXPECT_EQ(At(3), Rect(640, 680, 200, 100));
    // One row down: 680 - 15 - 100 = 565. The children's own sizes play no part, as the cell size
    // replaces them.
    EXPECT_EQ(At(4), Rect(10, 565, 200, 100));

    grid.constraint = engine::GridConstraint::FixedColumnCount;
    grid.constraintCount = 2;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_EQ(At(1), Rect(220, 680, 200, 100));
    // With two columns the fifth child opens the third row: 680 - 2 * 115 = 450.
    EXPECT_EQ(At(4), Rect(10, 450, 200, 100));
    // Two columns take 2 * 200 + 10 = 410 and three rows 3 * 100 + 2 * 15 = 330, before padding.
    EXPECT_EQ(grid.PreferredSize(), vec2(20 + 410, 40 + 330));
}

TEST_F(LayoutTest, FitterSizesAListToItsChildrenAndATextToItsLines) {
    auto& panel = Panel();
    auto& group = panel.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    group.padding = {0, 0, 10, 10};
    group.spacing = 5;
    auto& fitter = panel.gameObject().AddComponent<engine::ContentSizeFitter>();
    fitter.verticalFit = engine::FitMode::PreferredSize;
    fitter.horizontalFit = engine::FitMode::MinSize;
    Step();
    // Padding 10 + 10, the five heights, and four gaps of 5.
    EXPECT_FLOAT_EQ(panel.rect().height, 20 + 250 + 20);
    EXPECT_FLOAT_EQ(panel.rect().width, 0) << "children without a group have no minimum";
    // Compared with the panel's own top, because fitting has just changed its height.
    EXPECT_EQ(At(0).yMax(), panel.GetWorldRect().yMax() - 10) << "placed under the fitted top";

    // Takes away its height of 30 and one gap: 250 becomes 220, and 20 becomes 15.
    children[4]->gameObject().SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(panel.rect().height, 20 + 220 + 15) << "follows the children every frame";

    auto& label = MakeRect(panel.gameObject(), "Label", {0, 0}, {1, 1}).gameObject();
    auto& text = label.AddComponent<engine::Text>();
    text.text = "<b>two</b>\nlines";
    text.fontSize = 40;
    auto& labelFit = label.AddComponent<engine::ContentSizeFitter>();
    labelFit.horizontalFit = labelFit.verticalFit = engine::FitMode::PreferredSize;
    Step();
    // The longer line, "lines", has 5 characters at 20 each for font size 40; the bold tags add no
    // width, and the line break makes two lines of 40.
    EXPECT_EQ(engine::RectTransform::Of(label)->rect().size(), vec2(5 * 20, 2 * 40));
}

}  // namespace
