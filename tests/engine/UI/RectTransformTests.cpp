/*
 * Checks where rectangles land on the screen, in pixels from its lower-left corner, given their
 * anchors, pivots, offsets and the canvas scaler. One test lays out a table of elements at two
 * resolutions, one feeds the scaler a screen size directly, and one follows a child through a
 * scaled parent. The expected values are worked out by hand, so a changed layout formula shows up
 * as different numbers.
 */
#include <gtest/gtest.h>

#include "engine/Rendering/Screen.h"
#include "engine/Transform.h"
#include "engine/UI/CanvasScaler.h"
#include "UiFixture.h"

namespace {

using engine::Rect;
using glm::vec2;

class RectTransformTest : public UiTest {};

struct RectCase {
    const char* name;
    vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect portrait;   // 1080 x 1920 (the reference): canvas units are pixels
    Rect tablet;     // 1536 x 2048, matched by width: 1 unit = 1536/1080 pixels
};

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceTheRectangleUnderTheScaler) {
    // The tablet canvas keeps the reference width of 1080 units: k is about 1.4222, so 2048 / k is
    // 1440 units of height, against 1920 in portrait.
    const float k = 1536.0f / 1080.0f;
    const float tabletHeight = 2048.0f / k;  // canvas units
    // sizeDelta is added to the span between the anchors, and the pivot sits at the anchor point
    // plus anchoredPosition. The top-right row gives x = 1080 - 10 - 100 = 970 and y = 1920 - 20 -
    // 50 = 1850; the inset row gives a width of 1080 - 40 = 1040; the last row gives x = 540 -
    // 0.25 * 200 = 490.
    const RectCase cases[] = {
        {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100},
         {440, 910, 200, 100}, {440 * k, (tabletHeight / 2 - 50) * k, 200 * k, 100 * k}},
        {"bottom-left corner, pivot at its corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50},
         {10, 20, 100, 50}, {10 * k, 20 * k, 100 * k, 50 * k}},
        {"top-right corner, pivot at its corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50},
         {970, 1850, 100, 50}, {970 * k, (tabletHeight - 70) * k, 100 * k, 50 * k}},
        {"stretched over the whole screen, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40},
         {20, 20, 1040, 1880}, {20 * k, 20 * k, 1040 * k, (tabletHeight - 40) * k}},
        {"stretched along the top as a bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {0, 120},
         {0, 1770, 1080, 120}, {0, (tabletHeight - 150) * k, 1080 * k, 120 * k}},
        {"pivot off-centre moves the rectangle, not the point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0}, {200, 100},
         {490, 885, 200, 100}, {490 * k, (tabletHeight / 2 - 75) * k, 200 * k, 100 * k}},
    };
    auto& canvas = MakeCanvas("Canvas");
    for (const auto& c : cases) {
        auto& go = Create(c.name);
        go.transform().SetParent(&canvas.transform(), false);
        auto& r = go.AddComponent<engine::RectTransform>();
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.anchoredPosition;
        r.sizeDelta = c.sizeDelta;

        // Set again on each pass, because the pass before left the tablet's resolution in place.
        engine::Screen::SetResolution(1080, 1920);
        Rect got = r.GetWorldRect();
        EXPECT_NEAR(got.x, c.portrait.x, 1e-3f) << c.name;
        EXPECT_NEAR(got.y, c.portrait.y, 1e-3f) << c.name;
        EXPECT_NEAR(got.width, c.portrait.width, 1e-3f) << c.name;
        EXPECT_NEAR(got.height, c.portrait.height, 1e-3f) << c.name;

        engine::Screen::SetResolution(1536, 2048);
        // No frame step comes in between, so the rectangle must follow the resolution at the
        // moment of the call.
        got = r.GetWorldRect();
        EXPECT_NEAR(got.x, c.tablet.x, 1e-2f) << c.name;
        EXPECT_NEAR(got.y, c.tablet.y, 1e-2f) << c.name;
        EXPECT_NEAR(got.width, c.tablet.width, 1e-2f) << c.name;
        EXPECT_NEAR(got.height, c.tablet.height, 1e-2f) << c.name;
    }
}

TEST_F(RectTransformTest, ScalerMatchesWidthHeightOrTheirBlend) {
    engine::CanvasScaler scaler;
    const vec2 screen{540, 1920};  // half the reference width, the full height
    scaler.matchWidthOrHeight = 0.0f;
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(screen), 0.5f);
    scaler.matchWidthOrHeight = 1.0f;
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(screen), 1.0f);
    // The ratios 0.5 and 1 blend as powers of two: the mean of -1 and 0 is -0.5, and 2^-0.5 is
    // 0.7071. A linear mean would give 0.75.
    scaler.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(scaler.ScaleFactorFor(screen), 0.70710678f, 1e-6f) << "the logarithmic midpoint";
    scaler.uiScaleMode = engine::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(screen), 2.0f);
}

TEST_F(RectTransformTest, NestedElementsFollowTheirParentsRectangleAndScale) {
    auto& canvas = MakeCanvas("Canvas");
    auto& panel = MakeRect(canvas.gameObject(), "Panel", {100, 200}, {400, 300});
    panel.transform().SetLocalScale({2, 2, 1});
    auto& child = MakeRect(panel.gameObject(), "Child", {0, 0}, {10, 10});
    child.anchorMin = child.anchorMax = {1, 1};  // the panel's top-right corner
    child.pivot = {1, 1};
    // The panel scales about its pivot (its lower-left corner): it spans 800 x 600 from (100, 200).
    const Rect r = child.GetWorldRect();
    // The child's 10 units become 20 pixels under the panel's scale, and its top-right pivot makes
    // it reach left and down from (900, 800) to (880, 780).
    EXPECT_FLOAT_EQ(r.x, 100 + 800 - 20);
    EXPECT_FLOAT_EQ(r.y, 200 + 600 - 20);
    EXPECT_FLOAT_EQ(r.width, 20);

    // Moving by a world position goes through the anchored position.
    child.SetPosition({500, 500});
    EXPECT_FLOAT_EQ(child.position().x, 500);
    EXPECT_FLOAT_EQ(child.position().y, 500);
}

}  // namespace
