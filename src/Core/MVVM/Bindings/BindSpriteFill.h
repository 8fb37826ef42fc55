#pragma once
// A radial fill on a world sprite: the value (or 1 - value with `invert`), clamped to 0..1, is
// written as a fill angle in degrees into the float "_Arc1" of the sprite renderer's own
// material.
#include <cstdint>

#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"

namespace engine {
class SpriteRenderer;
}

namespace Core::MVVM::Bindings {

class BindSpriteFill : public ABindingData<float> {
public:
    // The shader property handle of "_Arc1".
    static int32_t Arc1();

    bool invert = false;

    void Fields(engine::FieldVisitor& v) override {
        ABindingData::Fields(v);
        v.Field("invert", invert);
    }

    engine::SpriteRenderer* Renderer() { return ResolveComponent<engine::SpriteRenderer>(true); }
    void OnValue(const float& value) override;
};

}  // namespace Core::MVVM::Bindings
