#pragma once
// RuntimeAnimatorController: what an Animator runs. An AnimatorController is its own graph; an
// AnimatorOverrideController runs another controller's graph with some state lengths swapped.
#include <string_view>

#include "engine/Asset.h"

namespace engine {

class AnimatorController;

class RuntimeAnimatorController : public Asset {
public:
    // The graph that runs; null when an override controller overrides nothing.
    virtual const AnimatorController* graph() const = 0;
    // The length in seconds of the named state, given its length in the graph.
    virtual float StateLength(std::string_view state, float graphLength) const = 0;
};

}  // namespace engine
