/*
 * Stores the latest value and applies the turn from LateUpdate while it is true.
 */
#include "Core/MVVM/Bindings/Tweening/BindToggleRotator.h"

#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Tweening::BindToggleRotator, "BindToggleRotator");

namespace Core::MVVM::Bindings::Tweening {

void BindToggleRotator::Fields(engine::FieldVisitor& v) {
    ABindingData<bool>::Fields(v);
    v.Field("eulerStep", eulerStep);
}

void BindToggleRotator::LateUpdate() {
    // The turn adds up per frame: a step of (0, 2, 0) gives 120 degrees a second at 60 frames and
    // 60 degrees at 30.
    if (_state) transform().Rotate(eulerStep);
}

}  // namespace Core::MVVM::Bindings::Tweening
