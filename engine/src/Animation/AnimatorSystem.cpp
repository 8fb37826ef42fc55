/*
 * Keeps the list of enabled animators and evaluates them once per frame, attached to the engine
 * for as long as it lives. An exception from one animator is logged and the walk goes on to the
 * next.
 */
#include "AnimatorSystem.h"

#include <algorithm>

#include "engine/Animation/Animator.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine::detail {

AnimatorSystem::AnimatorSystem(Engine& engine) : _engine(engine) {
    _animators.reserve(64);
    _engine.AttachSystem(FramePhase::Animators, this);
}

AnimatorSystem::~AnimatorSystem() { _engine.DetachSystem(this); }

void AnimatorSystem::Add(Animator* animator) { _animators.push_back(animator); }

void AnimatorSystem::Remove(Animator* animator) {
    auto it = std::find(_animators.begin(), _animators.end(), animator);
    if (it == _animators.end()) return;
    // Erasing here would shift later animators under the running index and skip one, so the slot
    // is emptied and swept after the walk.
    if (_walking) {
        *it = nullptr;
        _holes = true;
    } else {
        _animators.erase(it);
    }
}

void AnimatorSystem::StepFrame(const TimeState& time) {
    const float dt = static_cast<float>(time.deltaTime);
    _walking = true;
    // Indexing survives a reallocation when Add is called during the walk.
    const size_t count = _animators.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = _animators[i];
        if (!animator) continue;
        try {
            animator->Evaluate(dt);
        } catch (...) {
            Log::Exception(std::current_exception(), animator);
        }
    }
    _walking = false;
    if (_holes) {
        std::erase(_animators, nullptr);
        _holes = false;
    }
}

}  // namespace engine::detail
