/*
 * Polls the areas every frame and stops at the first one of the same tag that contains this
 * object.
 */
#include "Modules/TriggerSystem/BindToggleAreaInteractor.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::TriggerSystem::BindToggleAreaInteractor, "BindToggleAreaInteractor");

namespace Modules::TriggerSystem {

void BindToggleAreaInteractor::Fields(engine::FieldVisitor& v) {
    ABindingData::Fields(v);
    v.Field("type", type);
}

void BindToggleAreaInteractor::Update() {
    bool inside = false;
    for (ToggleArea* area : Areas()) {
        if (area->type.Get() != type.Get()) continue;
        if (area->Contains(*this)) {
            inside = true;
            break;
        }
    }
    // Written on a miss too, which is how the value returns to false after leaving.
    if (Core::MVVM::ObservableData<bool>* data = reference.Cached()) data->SetValue(inside);
}

}  // namespace Modules::TriggerSystem
