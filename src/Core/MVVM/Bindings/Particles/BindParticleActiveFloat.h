#pragma once
// Plays the ParticleSystem on its object (added when missing) while the value passes the
// `mode` test against `condition` (see ComparsionMode), and stops it otherwise; it calls play
// or stop only when the state must change, so a passing value never restarts a playing system.
#include <cstdint>

#include "Core/MVVM/ABindingData.h"
#include "Core/MVVM/Bindings/ComparsionMode.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings::Particles {

class BindParticleActiveFloat : public ABindingData<float> {
public:
    ComparsionMode mode = ComparsionMode::Exact;
    float condition{};

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const float& value) override;
};

}  // namespace Core::MVVM::Bindings::Particles
