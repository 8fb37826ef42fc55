/*
 * Adds the shared mesh, under the key "mesh", to the component's fields.
 */
#include "engine/Rendering/MeshFilter.h"

#include "engine/FieldVisitor.h"

namespace engine {

void MeshFilter::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("mesh", sharedMesh);
}

}  // namespace engine
