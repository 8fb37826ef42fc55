#pragma once
// The palette colouring of RandomizeMeshColorFromGradientPalette, on a skinned mesh renderer.
#include "Core/Utils/RandomizeMeshColorFromGradientPalette.h"

namespace Core::Utils {

class RandomizeSkinnedMeshColorFromGradientPalette : public ARandomizeColorFromGradientPalette {
protected:
    engine::Renderer* TargetRenderer() override;
};

}  // namespace Core::Utils
