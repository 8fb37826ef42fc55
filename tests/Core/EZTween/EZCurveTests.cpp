/*
 * Compares the easing functions with values worked out by hand and measures how far the Back
 * curves leave the range 0 to 1. One table drives the first test: each row names a curve both as a
 * plain function of t and as a method of EZData, and the two must agree.
 */
#include <gtest/gtest.h>

#include <array>

#include "Core/EZTween/EZ.h"
#include "Core/EZTween/EZCurve.h"
#include "Core/EZTween/EZData.h"

using Core::EZTween::EZCurve;
using Core::EZTween::EZData;

namespace {

// The second pointer is to a member function, so it needs an EZData object to be called on; the
// object supplies t.
struct Easing {
    const char* name;
    float (*curve)(float);
    float (EZData::*property)() const;
    std::array<float, 5> expected;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Values worked out by hand from the formulas; the OutIn forms equal the In forms on 0..1.
const Easing kEasings[] = {
    {"Bounce", &EZCurve::Bounce, &EZData::Bounce, {0, 0.1875f, 0.25f, 0.1875f, 0}},
    {"QuadIn", &EZCurve::QuadIn, &EZData::QuadIn, {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {"QuadOut", &EZCurve::QuadOut, &EZData::QuadOut, {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {"QuadInOut", &EZCurve::QuadInOut, &EZData::QuadInOut, {0, 0.15625f, 0.5f, 0.84375f, 1}},
    {"QuadOutIn", &EZCurve::QuadOutIn, &EZData::QuadOutIn, {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {"QuintIn", &EZCurve::QuintIn, &EZData::QuintIn, {0, 0.0009765625f, 0.03125f, 0.2373046875f, 1}},
    {"QuintOut", &EZCurve::QuintOut, &EZData::QuintOut, {0, 0.7626953125f, 0.96875f, 0.9990234375f, 1}},
    {"QuintInOut", &EZCurve::QuintInOut, &EZData::QuintInOut, {0, 0.19140625f, 0.5f, 0.80859375f, 1}},
    {"QuintOutIn", &EZCurve::QuintOutIn, &EZData::QuintOutIn, {0, 0.0009765625f, 0.03125f, 0.2373046875f, 1}},
    {"BackIn", &EZCurve::BackIn, &EZData::BackIn, {0, -0.0641365625f, -0.0876975f, 0.1825903125f, 1}},
    {"BackOut", &EZCurve::BackOut, &EZData::BackOut, {0, 0.8174096875f, 1.0876975f, 1.0641365625f, 1}},
    {"BackInOut", &EZCurve::BackInOut, &EZData::BackInOut, {0, 0.15625f, 0.5f, 0.84375f, 1}},
    {"BackOutIn", &EZCurve::BackOutIn, &EZData::BackOutIn, {0, -0.0641365625f, -0.0876975f, 0.1825903125f, 1}},
};

TEST(EZCurveTest, TheThirteenEasingsAndTheirStepDataForms) {
    // Same order as the expected values: for QuadOut, index 1 is t = 0.25, and 1 - 0.75 * 0.75
    // gives 0.4375.
    const float ts[] = {0, 0.25f, 0.5f, 0.75f, 1};
    const auto queue = Core::EZTween::EZ::Spawn();
    for (const Easing& e : kEasings) {
        for (size_t i = 0; i < 5; ++i) {
            // A small tolerance allows for float rounding against the decimal constants. The
            // comparison below is exact, because both forms must yield the same float.
            EXPECT_NEAR(e.curve(ts[i]), e.expected[i], 1e-6f) << e.name << " at " << ts[i];
            const EZData data(*queue, ts[i], 0);
            EXPECT_EQ((data.*e.property)(), e.curve(ts[i])) << e.name << " at " << ts[i];
        }
    }
}

TEST(EZCurveTest, BackCurvesOvershootByATenth) {
    float lowest = 1, at = 0;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000;
        // The comma keeps both assignments under the if, so `at` always belongs to `lowest`. The
        // strict comparison keeps the first t of equal minima.
        if (EZCurve::BackIn(t) < lowest) lowest = EZCurve::BackIn(t), at = t;
    }
    EXPECT_NEAR(lowest, -0.1f, 0.001f);
    EXPECT_NEAR(at, 0.42f, 0.01f);
    // BackOut mirrors BackIn, so the low of -0.1 near 0.42 returns as a high of 1.1 near 0.58.
    EXPECT_NEAR(EZCurve::BackOut(1 - at), 1.1f, 0.001f);
}

}  // namespace
