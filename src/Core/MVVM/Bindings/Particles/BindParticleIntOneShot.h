#pragma once
// Plays a pooled burst of `fx` at its object whenever the value passes the `mode` test against
// `condition`, the first value at creation included (see OneShotBurst, ComparsionMode).
#include <cstdint>

#include "Core/MVVM/ABindingData.h"
#include "Core/MVVM/Bindings/ComparsionMode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

namespace Core::MVVM::Bindings::Particles {

class BindParticleIntOneShot : public ABindingData<int32_t> {
public:
    engine::Ref<engine::ParticleSystem> fx;
    ComparsionMode mode = ComparsionMode::Exact;
    int32_t condition = 0;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const int32_t& value) override;
};

}  // namespace Core::MVVM::Bindings::Particles
