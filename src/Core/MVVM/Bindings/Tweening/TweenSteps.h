#pragma once
// Step actions the tween bindings share. They write absolute local values, so an animation
// always ends where it should whatever the object's pose before.
#include <algorithm>

#include <glm/glm.hpp>

#include "Core/EZTween/EZData.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Core::MVVM::Bindings::Tweening::TweenSteps {

// The squash and stretch: (1 + b/3, 1 - b/2, 1 + b/3) with b the bounce easing; ends at 1.
inline glm::vec3 Squash(float bounce) { return {1 + bounce / 3, 1 - bounce / 2, 1 + bounce / 3}; }

inline auto SquashAction(engine::Ref<engine::Transform> tf) {
    return [tf](const EZTween::EZData& d) { tf->SetLocalScale(Squash(d.Bounce())); };
}

inline float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

}  // namespace Core::MVVM::Bindings::Tweening::TweenSteps
