#pragma once
// Plays the ParticleSystem on its object while the value passes the `mode` test against
// `condition`, and stops it otherwise (see ABindParticleActiveByMode).
#include "Core/MVVM/Bindings/Particles/ABindParticleActiveByMode.h"

namespace Core::MVVM::Bindings::Particles {

class BindParticleActiveFloat : public ABindParticleActiveByMode<float> {};

}  // namespace Core::MVVM::Bindings::Particles
