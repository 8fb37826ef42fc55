#pragma once
// MeshRenderer: draws its object's MeshFilter mesh with its materials.
#include "engine/Rendering/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {};

}  // namespace engine
