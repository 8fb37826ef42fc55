#pragma once
// The burst the particle one-shot bindings play: `fx` from its pool at the binding object's
// world position and rotation, with the object's world scale as the effect's local scale; the
// pool takes the effect back after the template's duration. A missing template plays nothing.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

namespace Core::MVVM::Bindings::Particles {

void PlayBurst(const engine::Ref<engine::ParticleSystem>& fx, const engine::Component& at);

}  // namespace Core::MVVM::Bindings::Particles
