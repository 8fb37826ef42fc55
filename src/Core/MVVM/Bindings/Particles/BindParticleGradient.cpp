#include "Core/MVVM/Bindings/Particles/BindParticleGradient.h"

#include "engine/ParticleSystem.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Particles::BindParticleGradient, "BindParticleGradient");

namespace Core::MVVM::Bindings::Particles {

void BindParticleGradient::Fields(engine::FieldVisitor& v) {
    ABindingData<float>::Fields(v);
    v.Field("colorRange", colorRange);
}

void BindParticleGradient::OnValue(const float& value) {
    ResolveComponent<engine::ParticleSystem>(true)->main().startColor = colorRange.Evaluate(value);
}

}  // namespace Core::MVVM::Bindings::Particles
