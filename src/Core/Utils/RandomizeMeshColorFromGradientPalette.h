#pragma once
// When created, colours one material of its renderer from a palette: a gradient picked at random
// from `gradientPalette`, evaluated at `gradientValue`, written into colour property `colorName`
// of material number `matIndex` (the renderer's own copies, so shared materials stay as they are).
// RandomizeMeshColorFromGradientPalette works on the mesh renderer of its object,
// RandomizeSkinnedMeshColorFromGradientPalette on the skinned mesh renderer.
#include <cstdint>
#include <string>

#include "Core/MVVM/ZelBehaviour.h"
#include "Core/Utils/GradientPalette.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace engine {
class Renderer;
}

namespace Core::Utils {

class ARandomizeColorFromGradientPalette : public MVVM::ZelBehaviour {
public:
    engine::Ref<GradientPalette> gradientPalette;
    float gradientValue = 0.0f;
    int32_t matIndex = 0;
    std::string colorName;

    void Fields(engine::FieldVisitor& v) override {
        MVVM::ZelBehaviour::Fields(v);
        v.Field("gradientPalette", gradientPalette);
        v.Field("gradientValue", gradientValue);
        v.Field("matIndex", matIndex);
        v.Field("colorName", colorName);
    }

    void Awake() override;

protected:
    ARandomizeColorFromGradientPalette() = default;
    virtual engine::Renderer* TargetRenderer() = 0;
};

class RandomizeMeshColorFromGradientPalette : public ARandomizeColorFromGradientPalette {
protected:
    engine::Renderer* TargetRenderer() override;
};

}  // namespace Core::Utils
