#include "Core/MVVM/Bindings/Particles/BindParticleIntOneShot.h"

#include "Core/MVVM/Bindings/Particles/OneShotBurst.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Particles::BindParticleIntOneShot, "BindParticleIntOneShot");

namespace Core::MVVM::Bindings::Particles {

void BindParticleIntOneShot::Fields(engine::FieldVisitor& v) {
    ABindingData<int32_t>::Fields(v);
    v.Field("fx", fx);
    ComparsionModeField(v, typeid(*this), mode);
    v.Field("condition", condition);
}

void BindParticleIntOneShot::OnValue(const int32_t& value) {
    if (Compare(mode, value, condition)) PlayBurst(fx, *this);
}

}  // namespace Core::MVVM::Bindings::Particles
