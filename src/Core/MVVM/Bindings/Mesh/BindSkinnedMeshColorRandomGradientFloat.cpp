#include "Core/MVVM/Bindings/Mesh/BindSkinnedMeshColorRandomGradientFloat.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Mesh::BindSkinnedMeshColorRandomGradientFloat, "BindSkinnedMeshColorRandomGradientFloat");
