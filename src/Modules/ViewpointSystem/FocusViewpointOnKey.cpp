/*
 * Polls one key each frame and flips the viewpoint between focused and forgotten, using its own
 * IsFocused as the state.
 */
#include "Modules/ViewpointSystem/FocusViewpointOnKey.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::ViewpointSystem::FocusViewpointOnKey, "FocusViewpointOnKey");

namespace Modules::ViewpointSystem {

void FocusViewpointOnKey::Fields(engine::FieldVisitor& v) {
    ComponentBehaviour::Fields(v);
    v.Field("key", key);
}

void FocusViewpointOnKey::Update() {
    // Reacting to the release means that holding the key toggles once.
    if (key.empty() || !engine::Engine::Current().input().GetKeyUp(key)) return;
    Viewpoint* point = VM();
    if (!point) return;
    if (point->IsFocused()) point->Forget();
    else point->Focus();
}

}  // namespace Modules::ViewpointSystem
