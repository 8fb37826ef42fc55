#pragma once
// EZCurve: the tween engine's easing functions of a progress t in 0..1. The ...InOut forms
// blend the In and Out curves with the weight t; the ...OutIn forms use the weight t - 1, which
// clamps to 0 on 0..1, so they equal the In curve (kept that way: authored animations rely on
// it). The Back curves overshoot by about 0.1 (BackIn dips to -0.1 near t = 0.42).
namespace Core::EZTween {

class EZCurve {
public:
    static constexpr float B1 = 1.70158f;
    static constexpr float B2 = 2.70158f;

    static float Bounce(float t);
    static float QuadIn(float t);
    static float QuadOut(float t);
    static float QuadInOut(float t);
    static float QuadOutIn(float t);
    static float QuintIn(float t);
    static float QuintOut(float t);
    static float QuintInOut(float t);
    static float QuintOutIn(float t);
    static float BackIn(float t);
    static float BackOut(float t);
    static float BackInOut(float t);
    static float BackOutIn(float t);

    EZCurve() = delete;
};

}  // namespace Core::EZTween
