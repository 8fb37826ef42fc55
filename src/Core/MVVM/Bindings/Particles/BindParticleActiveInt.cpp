#include "Core/MVVM/Bindings/Particles/BindParticleActiveInt.h"

#include "engine/ParticleSystem.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Particles::BindParticleActiveInt, "BindParticleActiveInt");

namespace Core::MVVM::Bindings::Particles {

void BindParticleActiveInt::Fields(engine::FieldVisitor& v) {
    ABindingData<int32_t>::Fields(v);
    ComparsionModeField(v, "BindParticleActiveInt", mode);
    v.Field("condition", condition);
}

void BindParticleActiveInt::OnValue(const int32_t& value) {
    const bool pass = Compare(mode, value, condition);
    engine::ParticleSystem& system = *ResolveComponent<engine::ParticleSystem>(true);
    if (pass && !system.isPlaying())
        system.Play();
    else if (!pass && system.isPlaying())
        system.Stop();
}

}  // namespace Core::MVVM::Bindings::Particles
