#pragma once
// Plays the ParticleSystem on its object (added when missing) while the value differs from
// `invert` and stops it otherwise; play or stop is called on every value, playing or not.
#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings::Particles {

class BindParticleActive : public ABindingData<bool> {
public:
    bool invert = false;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const bool& value) override;
};

}  // namespace Core::MVVM::Bindings::Particles
