#pragma once
// Sets the start colour of the ParticleSystem on its object (added when missing) to the value.
#include <glm/glm.hpp>

#include "Core/MVVM/ABindingData.h"

namespace Core::MVVM::Bindings::Particles {

class BindParticleColor : public ABindingData<glm::vec4> {
public:
    void OnValue(const glm::vec4& value) override;
};

}  // namespace Core::MVVM::Bindings::Particles
