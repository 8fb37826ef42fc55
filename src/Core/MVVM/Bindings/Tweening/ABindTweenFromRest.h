#pragma once
// Base of the command tweens that start a fresh queue on every command and run each from the
// object's rest pose (local Euler angles, and local position when the tween moves it), captured
// once when the binding is first enabled, or at the first command if that comes before. Two
// quick commands so never leave the object displaced for good. Disabling the binding stops
// every running queue and puts the rest pose and scale (1, 1, 1) back; destroying it stops them.
// `fx` is the optional burst the tweens play on the way.
#include <glm/glm.hpp>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ABindingCommand.h"
#include "Core/MVVM/Bindings/BindingQueues.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"

namespace Core::MVVM::Bindings::Tweening {

class ABindTweenFromRest : public ABindingCommand<> {
public:
    engine::Ref<engine::ParticleSystem> fx;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    struct RestPose {
        glm::vec3 position{0.0f};
        glm::vec3 euler{0.0f};
    };

    // `movesPosition`: whether the tween writes the local position (and disabling puts it back).
    explicit ABindTweenFromRest(bool movesPosition) : _movesPosition(movesPosition) {}

    const RestPose& Rest();
    // A new queue, cleared with the others when the binding is disabled or destroyed.
    EZTween::EZQueue& StartQueue() { return _queues.Start(); }
    // A call step's action: `fx` once at the object's world position, if set.
    auto PlayFx() {
        return [tf = engine::Ref<engine::Transform>(transform()), effect = fx] { Burst(effect, tf); };
    }

private:
    static void Burst(const engine::Ref<engine::ParticleSystem>& effect, const engine::Ref<engine::Transform>& at);

    BindingQueues _queues;
    RestPose _rest;
    bool _restCaptured = false;
    bool _movesPosition;
};

}  // namespace Core::MVVM::Bindings::Tweening
