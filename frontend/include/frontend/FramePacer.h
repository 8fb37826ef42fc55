#pragma once
// Keeps a windowed run at the application's target frame rate with vsync off: each frame waits
// for its slot on the monotonic clock. A frame that ran late starts the schedule again from now,
// so a stall (a dragged or minimised window) is not followed by a burst of catch-up frames.
#include <chrono>

namespace frontend {

class FramePacer {
public:
    static constexpr int kDefaultFrameRate = 60;

    // `targetFrameRate` <= 0 (the platform's choice) paces at kDefaultFrameRate.
    void Wait(int targetFrameRate);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _next{};
    bool _started = false;
};

}  // namespace frontend
