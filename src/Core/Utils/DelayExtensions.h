#pragma once
// An awaitable delay of scaled game time, resumed at the frame's update point:
//   co_await DelayExtensions::ToDelay(1.5f);
//   co_await DelayExtensions::ToDelay(std::chrono::milliseconds(100));
#include <chrono>

#include "engine/Wait.h"

namespace Core::Utils {

class DelayExtensions {
public:
    static engine::Wait ToDelay(float seconds) { return engine::Delay(seconds, engine::TimeKind::Scaled); }
    template <class Rep, class Period>
    static engine::Wait ToDelay(std::chrono::duration<Rep, Period> span) {
        return engine::Delay(std::chrono::duration<double>(span).count(), engine::TimeKind::Scaled);
    }

    DelayExtensions() = delete;
};

}  // namespace Core::Utils
