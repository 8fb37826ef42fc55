#pragma once
// Sets the start colour of the ParticleSystem on its object (added when missing) to
// `colorRange` evaluated at the value.
#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"
#include "engine/Gradient.h"

namespace Core::MVVM::Bindings::Particles {

class BindParticleGradient : public ABindingData<float> {
public:
    engine::Gradient colorRange;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const float& value) override;
};

}  // namespace Core::MVVM::Bindings::Particles
