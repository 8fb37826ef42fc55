/*
 * Sleeps the calling thread until the next frame is due; deadlines advance by whole periods, so
 * oversleeping does not add up, and a call over one period late restarts the schedule.
 */
#include "frontend/FramePacer.h"

#include <thread>

namespace frontend {

void FramePacer::Wait(int targetFrameRate) {
    const int rate = targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    const auto now = Clock::now();
    if (!_started || now > _next + period) {
        _started = true;
        _next = now + period;
        return;
    }
    std::this_thread::sleep_until(_next);
    _next += period;
}

}  // namespace frontend
