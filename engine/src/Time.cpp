/*
 * Advances the clocks by one frame's real time and offers static access to those of the current
 * engine.
 */
#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Log.h"

namespace engine {

// With a timeScale of 0.5, a frame of 0.02 seconds below the cap adds 0.01 to time and 0.02 to
// unscaledTime.
void TimeState::Advance(double realDelta) {
    if (realDelta < 0) realDelta = 0;
    unscaledDeltaTime = std::min(realDelta, kMaxDelta);
    deltaTime = unscaledDeltaTime * static_cast<double>(timeScale);
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    // Takes the uncapped delta, so after a long frame this clock moves ahead of unscaledTime.
    realtimeSinceStartup += realDelta;
    ++frameCount;
}

float Time::deltaTime() { return static_cast<float>(Engine::Current().time().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(Engine::Current().time().unscaledDeltaTime); }
double Time::time() { return Engine::Current().time().time; }
double Time::unscaledTime() { return Engine::Current().time().unscaledTime; }
double Time::realtimeSinceStartup() { return Engine::Current().time().realtimeSinceStartup; }
float Time::timeScale() { return Engine::Current().time().timeScale; }
// A scale of 0 is accepted and stops time while unscaledTime goes on. A new scale takes effect at
// the next Advance; the current deltaTime stays.
void Time::SetTimeScale(float scale) {
    // A NaN would stick in the clock for good, a negative scale would run it backwards.
    if (!std::isfinite(scale) || scale < 0) {
        Log::Warning(Format("Time scale {0} refused: it must be a finite number of 0 or more; it stays {1}.", scale,
                            Engine::Current().time().timeScale));
        return;
    }
    Engine::Current().time().timeScale = scale;
}
int64_t Time::frameCount() { return Engine::Current().time().frameCount; }

}  // namespace engine
