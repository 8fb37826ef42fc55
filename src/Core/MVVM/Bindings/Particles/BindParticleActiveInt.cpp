#include "Core/MVVM/Bindings/Particles/BindParticleActiveInt.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Particles::BindParticleActiveInt, "BindParticleActiveInt");
