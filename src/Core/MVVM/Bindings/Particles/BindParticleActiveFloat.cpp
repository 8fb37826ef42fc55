#include "Core/MVVM/Bindings/Particles/BindParticleActiveFloat.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Particles::BindParticleActiveFloat, "BindParticleActiveFloat");
