#include "Core/MVVM/Bindings/Particles/BindParticleActive.h"

#include "engine/ParticleSystem.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Particles::BindParticleActive, "BindParticleActive");

namespace Core::MVVM::Bindings::Particles {

void BindParticleActive::Fields(engine::FieldVisitor& v) {
    ABindingData<bool>::Fields(v);
    v.Field("invert", invert);
}

void BindParticleActive::OnValue(const bool& value) {
    engine::ParticleSystem& system = *ResolveComponent<engine::ParticleSystem>(true);
    if (value == invert)
        system.Stop();
    else
        system.Play();
}

}  // namespace Core::MVVM::Bindings::Particles
