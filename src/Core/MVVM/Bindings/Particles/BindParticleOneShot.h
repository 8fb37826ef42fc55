#pragma once
// Plays a pooled burst of `fx` at its object on every command (see OneShotBurst).
#include "Core/MVVM/ABindingCommand.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

namespace Core::MVVM::Bindings::Particles {

class BindParticleOneShot : public ABindingCommand<> {
public:
    engine::Ref<engine::ParticleSystem> fx;

    void Fields(engine::FieldVisitor& v) override;
    void OnCommand() override;
};

}  // namespace Core::MVVM::Bindings::Particles
