#include "Core/MVVM/Bindings/Mesh/BindMeshColorRandomGradientFloat.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Mesh::BindMeshColorRandomGradientFloat, "BindMeshColorRandomGradientFloat");
