/*
 * Computes each easing as a polynomial of t without clamping t itself; the two-curve forms blend
 * through Lerp, which clamps only the weight.
 */
#include "Core/EZTween/EZCurve.h"

#include <algorithm>

namespace Core::EZTween {

namespace {
float Lerp(float a, float b, float w) { return a + (b - a) * std::clamp(w, 0.0f, 1.0f); }
float Pow5(float x) { return x * x * x * x * x; }
}  // namespace

// Peaks at 0.25 for t = 0.5 and is back at 0 when t = 1.
float EZCurve::Bounce(float t) { return t * (1 - t); }
float EZCurve::QuadIn(float t) { return t * t; }
float EZCurve::QuadOut(float t) { return 1 - (1 - t) * (1 - t); }
float EZCurve::QuadInOut(float t) { return Lerp(QuadIn(t), QuadOut(t), t); }
float EZCurve::QuadOutIn(float t) { return Lerp(QuadIn(t), QuadOut(t), t - 1); }
float EZCurve::QuintIn(float t) { return Pow5(t); }
float EZCurve::QuintOut(float t) { return 1 - Pow5(1 - t); }
float EZCurve::QuintInOut(float t) { return Lerp(QuintIn(t), QuintOut(t), t); }
float EZCurve::QuintOutIn(float t) { return Lerp(QuintIn(t), QuintOut(t), t - 1); }
// B2 - B1 is 1, so the curve still ends at 1.
float EZCurve::BackIn(float t) { return B2 * t * t * t - B1 * t * t; }
// Equals 1 - BackIn(1 - t), so it passes 1 before settling there.
float EZCurve::BackOut(float t) {
    const float x = 1 - t;
    return 1 + B1 * x * x - B2 * x * x * x;
}
float EZCurve::BackInOut(float t) { return Lerp(BackIn(t), BackOut(t), t); }
float EZCurve::BackOutIn(float t) { return Lerp(BackIn(t), BackOut(t), t - 1); }

}  // namespace Core::EZTween
