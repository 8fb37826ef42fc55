#pragma once
// Plays a pooled burst of `fx` at its object whenever the value equals `condition`, the first
// value at creation included (see OneShotBurst).
#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

namespace Core::MVVM::Bindings::Particles {

class BindParticleBoolOneShot : public ABindingData<bool> {
public:
    engine::Ref<engine::ParticleSystem> fx;
    bool condition = false;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const bool& value) override;
};

}  // namespace Core::MVVM::Bindings::Particles
