#pragma once
// MeshFilter: the mesh its object's MeshRenderer draws.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Rendering/Mesh.h"

namespace engine {

class FieldVisitor;

class MeshFilter final : public Component {
public:
    Ref<Mesh> sharedMesh;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
