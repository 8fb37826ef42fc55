#pragma once
// Frame time. Headless runs and tests use a fixed step so a run is reproducible; the windowed
// run reads the monotonic clock. Unscaled deltas are clamped to 1/3 s; scaled = unscaled x scale.
#include <cstdint>

namespace engine {

struct TimeState {
    static constexpr double kMaxDelta = 1.0 / 3.0;

    double deltaTime = 0;             // scaled, this frame
    double unscaledDeltaTime = 0;     // clamped, this frame
    double time = 0;                  // scaled game time since start-up
    double unscaledTime = 0;          // sum of unscaled deltas
    double realtimeSinceStartup = 0;  // real time (fixed step: the sum of unclamped steps)
    float timeScale = 1;
    int64_t frameCount = 0;

    // Advances by one frame whose real duration was `realDelta` seconds.
    void Advance(double realDelta);
};

// Read access for game code, on the running engine.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static float timeScale();
    // Refuses a negative or non-finite scale with a warning; the scale keeps its value.
    static void SetTimeScale(float scale);
    static int64_t frameCount();
};

}  // namespace engine
