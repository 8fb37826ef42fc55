/*
 * Uses the integer range's Contains as the object's active state; the treatment of the end points
 * belongs to the range type.
 */
#include "Core/MVVM/Bindings/BindActiveIntRange.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindActiveIntRange, "BindActiveIntRange");

namespace Core::MVVM::Bindings {

void BindActiveIntRange::Fields(engine::FieldVisitor& v) {
    // The base fields are visited first, then the range.
    ABindingData<int32_t>::Fields(v);
    v.Field("condition", condition);
}

void BindActiveIntRange::OnValue(const int32_t& value) {
    gameObject().SetActive(condition.Contains(value));
}

}  // namespace Core::MVVM::Bindings
