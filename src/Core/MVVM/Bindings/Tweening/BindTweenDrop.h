#pragma once
// On every command: the object pops up 2 m, tilting 45 degrees and growing from nothing past
// full size (0.3 s), falls back (0.15 s), plays an optional burst (`fx`) where it lands and
// squashes. Each command starts its own queue. Every drop runs from the rest pose captured when
// the binding was first enabled, so two quick commands never leave the object raised for good.
// Disabling the binding stops every drop and puts the rest pose back; destroying it stops them.
#include <glm/glm.hpp>

#include "Core/MVVM/ABindingCommand.h"
#include "Core/MVVM/Bindings/BindingQueues.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

namespace Core::MVVM::Bindings::Tweening {

class BindTweenDrop : public ABindingCommand<> {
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
    glm::vec3 _restPosition{0.0f};
    glm::vec3 _restEuler{0.0f};
};

}  // namespace Core::MVVM::Bindings::Tweening
