/*
 * Turns changes of a bound boolean into Spawn and Remove calls on the pointer definition, with the
 * target's transform as the key for both.
 */
#include "Modules/Pointers/BindPointerVisibleBool.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Pointers::BindPointerVisibleBool, "BindPointerVisibleBool");

namespace Modules::Pointers {

void BindPointerVisibleBool::Fields(engine::FieldVisitor& v) {
    ABindingData::Fields(v);
    v.Field("pointerDefinition", pointerDefinition);
    v.Field("target", target);
}

void BindPointerVisibleBool::OnValue(const bool& value) {
    // Resolved before either branch, so hiding looks up the same fallback transform that showing
    // used.
    if (!target.IsAlive()) target.Reset(&transform());
    PointerDefinition* definition = pointerDefinition.Get();
    if (!definition) return;
    if (value) definition->Spawn(*target);
    else definition->Remove(target.Get());
}

}  // namespace Modules::Pointers
