/*
 * Turns a bound fraction into a shader fill angle on the sprite renderer's material.
 */
#include "Core/MVVM/Bindings/BindSpriteFill.h"

#include <algorithm>

#include "engine/Rendering/Material.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindSpriteFill, "BindSpriteFill");

namespace Core::MVVM::Bindings {

int32_t BindSpriteFill::Arc1() {
    // Looked up on the first call only, then reused.
    static const int32_t id = engine::Material::PropertyToID("_Arc1");
    return id;
}

void BindSpriteFill::OnValue(const float& value) {
    const float v = invert ? 1.0f - value : value;
    // 0.25 gives 90 degrees, or 270 with `invert`; without a material nothing is written.
    if (engine::Material* material = Renderer()->material()) material->SetFloat(Arc1(), std::clamp(v, 0.0f, 1.0f) * 360.0f);
}

}  // namespace Core::MVVM::Bindings
