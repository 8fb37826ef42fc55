#pragma once
// On every command: one full turn about the vertical axis in 0.5 s (fast, then slowing) while
// swelling to 1.25 and back, an optional burst (`fx`), then a squash. Each command starts its
// own queue, so quick commands overlap. The turn starts from the rest angles captured when the
// binding was first enabled, so overlapping turns never leave the object turned for good.
// Disabling the binding stops every turn and puts the rest pose back; destroying it stops them.
#include <glm/glm.hpp>

#include "Core/MVVM/ABindingCommand.h"
#include "Core/MVVM/Bindings/BindingQueues.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

namespace Core::MVVM::Bindings::Tweening {

class BindTweenBounceScaleRotate : public ABindingCommand<> {
public:
    engine::Ref<engine::ParticleSystem> fx;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnCommand() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    BindingQueues _queues;
    bool _restCaptured = false;
    glm::vec3 _restEuler{0.0f};
};

}  // namespace Core::MVVM::Bindings::Tweening
