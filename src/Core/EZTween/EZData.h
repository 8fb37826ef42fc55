#pragma once
// EZData: what every step callback receives: the queue running the step, the step's progress
// (elapsed / duration while it runs, exactly 1 on its last call) and the seconds elapsed in it
// (the duration on its last call), with the easings of the progress.
#include "Core/EZTween/EZCurve.h"

namespace Core::EZTween {

class EZQueue;

struct EZData {
    EZData(EZQueue& queue, float progress, float time) : Queue(queue), Linear(progress), Time(time) {}

    EZQueue& Queue;
    float Linear;
    float Time;

    float Bounce() const { return EZCurve::Bounce(Linear); }
    float QuadIn() const { return EZCurve::QuadIn(Linear); }
    float QuadOut() const { return EZCurve::QuadOut(Linear); }
    float QuadInOut() const { return EZCurve::QuadInOut(Linear); }
    float QuadOutIn() const { return EZCurve::QuadOutIn(Linear); }
    float QuintIn() const { return EZCurve::QuintIn(Linear); }
    float QuintOut() const { return EZCurve::QuintOut(Linear); }
    float QuintInOut() const { return EZCurve::QuintInOut(Linear); }
    float QuintOutIn() const { return EZCurve::QuintOutIn(Linear); }
    float BackIn() const { return EZCurve::BackIn(Linear); }
    float BackOut() const { return EZCurve::BackOut(Linear); }
    float BackInOut() const { return EZCurve::BackInOut(Linear); }
    float BackOutIn() const { return EZCurve::BackOutIn(Linear); }
};

}  // namespace Core::EZTween
