#include "Core/MVVM/Bindings/Particles/BindParticleActiveFloat.h"

#include "engine/ParticleSystem.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Particles::BindParticleActiveFloat, "BindParticleActiveFloat");

namespace Core::MVVM::Bindings::Particles {

void BindParticleActiveFloat::Fields(engine::FieldVisitor& v) {
    ABindingData<float>::Fields(v);
    ComparsionModeField(v, "BindParticleActiveFloat", mode);
    v.Field("condition", condition);
}

void BindParticleActiveFloat::OnValue(const float& value) {
    const bool pass = Compare(mode, value, condition);
    engine::ParticleSystem& system = *ResolveComponent<engine::ParticleSystem>(true);
    if (pass && !system.isPlaying())
        system.Play();
    else if (!pass && system.isPlaying())
        system.Stop();
}

}  // namespace Core::MVVM::Bindings::Particles
