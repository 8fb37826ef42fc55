#pragma once
// Awaitable animator playback: start a state (at once or by cross-fade), wait until the layer
// is in it, call back, then wait until it has played (normalised time 0.99) or another state
// has taken the layer. Every wait resumes at the frame's update point.
//
// A state that never becomes current is waited for at most its length plus one second (one
// second for a state the controller does not list); then the wait logs a warning and ends.
#include <cstdint>
#include <functional>

#include "engine/Animation/Animator.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Core::Utils {

class AnimatorUtils {
public:
    using Callback = std::function<void()>;
    static constexpr float kStartGraceSeconds = 1.0f;

    static engine::Task<> PlayAnimationAsync(engine::Ref<engine::Animator> animator, int32_t hash, int layer,
                                             Callback animationSetCallback = {});
    static engine::Task<> PlayAnimationCrossFadeAsync(engine::Ref<engine::Animator> animator, int32_t hash, int layer,
                                                      float crossFade, Callback animationSetCallback = {});
    static engine::Task<> PlayAnimationBaseAsync(engine::Ref<engine::Animator> animator, int32_t hash, int layer,
                                                 Callback animationSetCallback = {});

    // The state's length in seconds at its speed, 0 when the controller does not list it.
    static float StateLength(const engine::Animator& animator, int32_t hash, int layer);

    AnimatorUtils() = delete;
};

}  // namespace Core::Utils
