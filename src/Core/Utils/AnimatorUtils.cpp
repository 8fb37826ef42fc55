/*
 * Plays an animator state and waits for it in two phases. The two public starters differ only in
 * how they ask the animator for the state; both then hand over to PlayAnimationBaseAsync, which
 * waits for the state to become current, runs the callback and waits for the end. StateLength
 * supplies the time limit of the first phase.
 */
#include "Core/Utils/AnimatorUtils.h"

#include <cmath>
#include <utility>

#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/AnimatorStateInfo.h"
#include "engine/Animation/RuntimeAnimatorController.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Wait.h"

namespace Core::Utils {

engine::Task<> AnimatorUtils::PlayAnimationAsync(engine::Ref<engine::Animator> animator, int32_t hash, int layer,
                                                 Callback animationSetCallback) {
    animator->Play(hash, layer);
    co_await PlayAnimationBaseAsync(animator, hash, layer, std::move(animationSetCallback));
}

engine::Task<> AnimatorUtils::PlayAnimationCrossFadeAsync(engine::Ref<engine::Animator> animator, int32_t hash,
                                                          int layer, float crossFade, Callback animationSetCallback) {
    animator->CrossFade(hash, crossFade, layer);
    co_await PlayAnimationBaseAsync(animator, hash, layer, std::move(animationSetCallback));
}

float AnimatorUtils::StateLength(const engine::Animator& animator, int32_t hash, int layer) {
    const engine::RuntimeAnimatorController* controller = animator.controller();
    const engine::AnimatorController* graph = controller ? controller->graph() : nullptr;
    if (!graph || layer < 0 || layer >= static_cast<int>(graph->layers.size())) return 0.0f;
    for (const engine::AnimatorState& state : graph->layers[static_cast<size_t>(layer)].states) {
        if (engine::Animator::StringToHash(state.name) != hash) continue;
        const float length = controller->StateLength(state.name, state.length);
        // Playback speed scales the duration, and its sign is ignored: 3 s at speed -1.5 gives 2
        // s. Speed 0 would divide by zero, so the unscaled length is returned.
        return state.speed != 0.0f ? length / std::abs(state.speed) : length;
    }
    return 0.0f;
}

engine::Task<> AnimatorUtils::PlayAnimationBaseAsync(engine::Ref<engine::Animator> animator, int32_t hash, int layer,
                                                     Callback animationSetCallback) {
    // A 2 s state may take up to 3 s to start. An unlisted state has length 0, which leaves just
    // the grace second.
    const double limit = StateLength(*animator, hash, layer) + kStartGraceSeconds;
    const double started = engine::Engine::Current().time().time;
    while (animator->GetCurrentStateInfo(layer).shortNameHash != hash) {
        if (engine::Engine::Current().time().time - started > limit) {
            engine::Log::Warning(engine::Format("Animator state {0} on layer {1} did not start within {2} s", hash,
                                                layer, limit),
                                 animator.Get());
            // Ends normally without running the callback, so an awaiting caller cannot tell this
            // from a finished animation.
            co_return;
        }
        co_await engine::NextFrame();
    }
    if (animationSetCallback) animationSetCallback();
    while (true) {
        const engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(layer);
        // Both tests use one snapshot, so the time belongs to the state whose hash was compared.
        // If the callback has already moved the layer to another state, the wait ends here.
        if (info.shortNameHash != hash || info.normalizedTime >= 0.99f) break;
        co_await engine::NextFrame();
    }
}

}  // namespace Core::Utils
