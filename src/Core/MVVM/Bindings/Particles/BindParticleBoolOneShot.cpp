#include "Core/MVVM/Bindings/Particles/BindParticleBoolOneShot.h"

#include "Core/MVVM/Bindings/Particles/OneShotBurst.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Particles::BindParticleBoolOneShot, "BindParticleBoolOneShot");

namespace Core::MVVM::Bindings::Particles {

void BindParticleBoolOneShot::Fields(engine::FieldVisitor& v) {
    ABindingData<bool>::Fields(v);
    v.Field("fx", fx);
    v.Field("condition", condition);
}

void BindParticleBoolOneShot::OnValue(const bool& value) {
    if (value == condition) PlayBurst(fx, *this);
}

}  // namespace Core::MVVM::Bindings::Particles
