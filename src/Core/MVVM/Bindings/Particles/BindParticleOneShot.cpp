#include "Core/MVVM/Bindings/Particles/BindParticleOneShot.h"

#include "Core/MVVM/Bindings/Particles/OneShotBurst.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Particles::BindParticleOneShot, "BindParticleOneShot");

namespace Core::MVVM::Bindings::Particles {

void BindParticleOneShot::Fields(engine::FieldVisitor& v) {
    ABindingCommand<>::Fields(v);
    v.Field("fx", fx);
}

void BindParticleOneShot::OnCommand() { PlayBurst(fx, *this); }

}  // namespace Core::MVVM::Bindings::Particles
