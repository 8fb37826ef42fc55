/*
 * Checks which points of an image are drawn for a given fill method, origin, direction and amount,
 * by running a table of cases through Image::IsShownAt.
 */
#include <gtest/gtest.h>

#include "engine/UI/Image.h"

namespace {

using engine::FillMethod;

TEST(ImageFillTest, FilledImagesShowTheirShareFromTheOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        glm::vec2 uv;
        bool shown;
    };
    // uv runs from the lower left. Taken about the centre (0.5, 0.5), the point (0.1, 0.4) lies
    // some 76 degrees clockwise from straight down, 0.21 of a turn and so inside a 0.3 fill; its
    // mirror (0.9, 0.4) lies at 0.79 clockwise but 0.21 counter-clockwise.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.3f, {0.2f, 0.5f}, true},
        {FillMethod::Horizontal, 0, true, 0.3f, {0.4f, 0.5f}, false},
        {FillMethod::Horizontal, 1, true, 0.3f, {0.8f, 0.5f}, true},   // from the right
        {FillMethod::Horizontal, 1, true, 0.3f, {0.6f, 0.5f}, false},
        {FillMethod::Vertical, 0, true, 0.5f, {0.5f, 0.4f}, true},
        {FillMethod::Vertical, 1, true, 0.5f, {0.5f, 0.4f}, false},    // from the top
        // Radial from the bottom, clockwise: a quarter reaches the left side, not the right.
        {FillMethod::Radial360, 0, true, 0.3f, {0.1f, 0.4f}, true},
        {FillMethod::Radial360, 0, true, 0.3f, {0.9f, 0.4f}, false},
        {FillMethod::Radial360, 0, false, 0.3f, {0.9f, 0.4f}, true},   // counter-clockwise: the right
        {FillMethod::Radial360, 2, true, 0.2f, {0.6f, 0.9f}, true},    // from the top, clockwise: right
        {FillMethod::Radial360, 2, true, 0.2f, {0.4f, 0.9f}, false},
        {FillMethod::Radial360, 0, true, 1.5f, {0.9f, 0.4f}, true},    // overshoot draws whole
        {FillMethod::Horizontal, 0, true, -0.2f, {0.0f, 0.5f}, false}, // below zero draws nothing
    };
    for (const Case& c : cases) {
        // A new image for each case, so no setting carries over from the one before.
        engine::Image image;
        image.type = engine::ImageType::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.fillAmount = c.amount;
        EXPECT_EQ(image.IsShownAt(c.uv), c.shown) << static_cast<int>(c.method) << " origin " << c.origin << " amount "
                                                  << c.amount << " at " << c.uv.x << "," << c.uv.y;
        // 1.5 and -0.2 must still read back unchanged: out-of-range amounts are dealt with when
        // drawing, not by rewriting the field.
        EXPECT_FLOAT_EQ(image.fillAmount, c.amount) << "kept as written";
    }
    engine::Image simple;
    // An amount of 0 would hide a filled image entirely.
    simple.fillAmount = 0.0f;
    EXPECT_TRUE(simple.IsShownAt({0.9f, 0.9f})) << "simple images ignore the fill";
}

}  // namespace
