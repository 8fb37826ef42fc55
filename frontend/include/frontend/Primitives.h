#pragma once
// The primitive meshes, generated once: positions and normals with triangle indices.
// Sizes follow the usual conventions of a component engine: a unit box, a sphere of diameter 1,
// a capsule and a cylinder 2 high and 1 across along Y, a 10 x 10 plane facing +Y and a unit quad
// in XY facing -Z (towards a camera that looks along +Z).
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace frontend {

enum class PrimitiveShape : uint8_t { Box, Sphere, Capsule, Cylinder, Plane, Quad, Count };

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<uint32_t> indices;
};

MeshData MakePrimitive(PrimitiveShape shape);

}  // namespace frontend
