#pragma once
// A palette colour by skin number and progress on the mesh renderer of its object (added when
// missing); see ABindColorRandomGradientFloat.
#include "Core/MVVM/Bindings/Mesh/ABindColorRandomGradientFloat.h"
#include "engine/Rendering/MeshRenderer.h"

namespace Core::MVVM::Bindings::Mesh {

class BindMeshColorRandomGradientFloat : public ABindColorRandomGradientFloat<engine::MeshRenderer> {};

}  // namespace Core::MVVM::Bindings::Mesh
