#pragma once
// A palette colour by skin number and progress on the skinned renderer of its object (added when
// missing); see ABindColorRandomGradientFloat.
#include "Core/MVVM/Bindings/Mesh/ABindColorRandomGradientFloat.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"

namespace Core::MVVM::Bindings::Mesh {

class BindSkinnedMeshColorRandomGradientFloat : public ABindColorRandomGradientFloat<engine::SkinnedMeshRenderer> {};

}  // namespace Core::MVVM::Bindings::Mesh
