#pragma once
// The phases of a frame, and the hook through which the world's facilities (physics, the
// navigation crowd, animators, the window's drawing) are stepped at their place in it.
//
// Order: time -> input (the interface's event system routes touches) -> Start -> physics -> update point -> Update -> crowd -> animators ->
// LateUpdate -> end-of-frame waiters -> destroy pass -> preference commit -> draw.
// The engine runs the phases it owns itself; a facility attaches an IFrameSystem to one of the
// hooked phases (Physics, Crowd, Animators, Draw). Systems of one phase run in attach order.
#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

struct TimeState;

enum class FramePhase : uint8_t {
    Time,
    Input,
    Start,
    Physics,      // hooked
    UpdatePoint,
    Update,
    Crowd,        // hooked
    Animators,    // hooked
    LateUpdate,
    EndOfFrame,
    Destroy,
    Commit,
    Draw,         // hooked
    Count
};

inline constexpr size_t kFramePhaseCount = static_cast<size_t>(FramePhase::Count);

std::string_view FramePhaseName(FramePhase phase);

// True for the phases a facility may attach to.
constexpr bool IsHookedPhase(FramePhase phase) {
    return phase == FramePhase::Physics || phase == FramePhase::Crowd ||
           phase == FramePhase::Animators || phase == FramePhase::Draw;
}

// A facility stepped once per frame at its phase. Called inside a guard: an exception is logged
// and the frame goes on.
class IFrameSystem {
public:
    virtual ~IFrameSystem() = default;
    virtual void StepFrame(const TimeState& time) = 0;
};

// Wall time spent in each phase of the last frame, in seconds. Filled only while phase timing is
// on (Engine::SetPhaseTiming): reading the clock costs a few tens of nanoseconds per phase.
struct FramePhaseTimes {
    std::array<double, kFramePhaseCount> seconds{};
    double operator[](FramePhase phase) const { return seconds[static_cast<size_t>(phase)]; }
};

}  // namespace engine
