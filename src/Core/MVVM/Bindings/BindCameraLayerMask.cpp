/*
 * Writes one of two authored masks to the object's Camera, chosen by the bound boolean.
 */
#include "Core/MVVM/Bindings/BindCameraLayerMask.h"

#include "engine/Rendering/Camera.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindCameraLayerMask, "BindCameraLayerMask");

namespace Core::MVVM::Bindings {

void BindCameraLayerMask::Fields(engine::FieldVisitor& v) {
    ABindingData<bool>::Fields(v);
    v.Field("onTrue", onTrue);
    v.Field("onFalse", onFalse);
}

void BindCameraLayerMask::OnValue(const bool& value) {
    // With the default of -1 all 32 bits are set, so no layer is culled.
    ResolveComponent<engine::Camera>(true)->cullingMask = value ? onTrue : onFalse;
}

}  // namespace Core::MVVM::Bindings
