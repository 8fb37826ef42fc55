#include "Core/MVVM/Bindings/Particles/BindParticleColor.h"

#include "engine/ParticleSystem.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Particles::BindParticleColor, "BindParticleColor");

namespace Core::MVVM::Bindings::Particles {

void BindParticleColor::OnValue(const glm::vec4& value) {
    ResolveComponent<engine::ParticleSystem>(true)->main().startColor = value;
}

}  // namespace Core::MVVM::Bindings::Particles
