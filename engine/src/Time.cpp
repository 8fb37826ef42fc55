#include "engine/Time.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void TimeState::Advance(double realDelta) {
    if (realDelta < 0) realDelta = 0;
    unscaledDeltaTime = std::min(realDelta, kMaxDelta);
    deltaTime = unscaledDeltaTime * static_cast<double>(timeScale);
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    realtimeSinceStartup += realDelta;
    ++frameCount;
}

float Time::deltaTime() { return static_cast<float>(Engine::Current().time().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(Engine::Current().time().unscaledDeltaTime); }
double Time::time() { return Engine::Current().time().time; }
double Time::unscaledTime() { return Engine::Current().time().unscaledTime; }
double Time::realtimeSinceStartup() { return Engine::Current().time().realtimeSinceStartup; }
float Time::timeScale() { return Engine::Current().time().timeScale; }
void Time::SetTimeScale(float scale) { Engine::Current().time().timeScale = scale < 0 ? 0 : scale; }
int64_t Time::frameCount() { return Engine::Current().time().frameCount; }

}  // namespace engine
