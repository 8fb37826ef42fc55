/*
 * Looks up blend shapes by exact name, giving the first match or -1, and visits the mesh's fields.
 */
#include "engine/Rendering/Mesh.h"

namespace engine {

int Mesh::GetBlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i] == name) return static_cast<int>(i);
    return -1;
}

void Mesh::Fields(FieldVisitor& v) {
    v.Field("primitive", primitive);
    v.Field("blendShapes", blendShapes);
}

}  // namespace engine
