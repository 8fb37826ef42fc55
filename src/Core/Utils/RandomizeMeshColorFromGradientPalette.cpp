/*
 * Colours one material from a randomly drawn gradient, once, when the component awakes. The shared
 * base class does the checks, the draw and the write, while its two subclasses differ only in the
 * renderer they supply through TargetRenderer. A failed check logs a warning and leaves the
 * materials' colours alone.
 */
#include "Core/Utils/RandomizeMeshColorFromGradientPalette.h"

#include "Core/Utils/RandomizeSkinnedMeshColorFromGradientPalette.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::Utils::RandomizeMeshColorFromGradientPalette, "RandomizeMeshColorFromGradientPalette");
ENGINE_REGISTER_COMPONENT(Core::Utils::RandomizeSkinnedMeshColorFromGradientPalette,
                          "RandomizeSkinnedMeshColorFromGradientPalette");

namespace Core::Utils {

void ARandomizeColorFromGradientPalette::Awake() {
    const GradientPalette* palette = gradientPalette.Get();
    engine::Renderer* renderer = TargetRenderer();
    if (!palette || palette->items.empty() || !renderer) {
        engine::Log::Warning("Palette colouring needs a palette with gradients and a renderer", &gameObject());
        return;
    }
    // The upper bound is excluded, so three gradients give 0, 1 or 2. The draw comes before the
    // material check, so a bad matIndex still uses up one random number.
    const int index = engine::Random::Range(0, static_cast<int>(palette->items.size()));
    const auto& materials = renderer->materials();
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (matIndex < 0 || matIndex >= static_cast<int32_t>(materials.size()) || !materials[static_cast<size_t>(matIndex)]) {
        engine::Log::Warning("Palette colouring: no material at that index", &gameObject());
        return;
    }
    materials[static_cast<size_t>(matIndex)]->SetColor(colorName,
                                                       palette->items[static_cast<size_t>(index)].Evaluate(gradientValue));
}

engine::Renderer* RandomizeMeshColorFromGradientPalette::TargetRenderer() {
    return ResolveComponent<engine::MeshRenderer>(false);
}

engine::Renderer* RandomizeSkinnedMeshColorFromGradientPalette::TargetRenderer() {
    return ResolveComponent<engine::SkinnedMeshRenderer>(false);
}

}  // namespace Core::Utils
