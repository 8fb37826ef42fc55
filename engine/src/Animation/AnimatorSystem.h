#pragma once
// The running engine's enabled animators, evaluated in the Animators phase in the order they
// were enabled. Animators enabled during the walk wait for the next frame; removed ones are
// skipped.
#include <vector>

#include "engine/Engine.h"
#include "engine/FrameSystem.h"

namespace engine {
class Animator;
}

namespace engine::detail {

class AnimatorSystem final : public EngineFacility, public IFrameSystem {
public:
    explicit AnimatorSystem(Engine& engine);
    ~AnimatorSystem() override;

    void Add(Animator* animator);
    void Remove(Animator* animator);
    void StepFrame(const TimeState& time) override;

private:
    Engine& _engine;
    std::vector<Animator*> _animators;
    bool _walking = false;
    bool _holes = false;
};

}  // namespace engine::detail
