#pragma once
// Plays the ParticleSystem on its object (added when missing) while the value passes the
// `mode` test against `condition` (see ComparsionMode), and stops it otherwise; it calls play
// or stop only when the state must change, so a passing value never restarts a playing system.
// The base of the integer and float forms.
#include <typeinfo>

#include "Core/MVVM/ABindingData.h"
#include "Core/MVVM/Bindings/ComparsionMode.h"
#include "engine/FieldVisitor.h"
#include "engine/ParticleSystem.h"

namespace Core::MVVM::Bindings::Particles {

template <class T>
class ABindParticleActiveByMode : public ABindingData<T> {
public:
    ComparsionMode mode = ComparsionMode::Exact;
    T condition{};

    void Fields(engine::FieldVisitor& v) override {
        ABindingData<T>::Fields(v);
        ComparsionModeField(v, typeid(*this), mode);
        v.Field("condition", condition);
    }

    void OnValue(const T& value) override {
        const bool pass = Compare(mode, value, condition);
        engine::ParticleSystem& system = *this->template ResolveComponent<engine::ParticleSystem>(true);
        if (pass && !system.isPlaying())
            system.Play();
        else if (!pass && system.isPlaying())
            system.Stop();
    }

protected:
    ABindParticleActiveByMode() = default;
};

}  // namespace Core::MVVM::Bindings::Particles
