#pragma once
// Mesh: the shape a mesh filter or skinned renderer draws. Our meshes are the primitives (box,
// sphere, capsule, cylinder, plane, quad, each of unit size as usual: the box 1 m a side, the
// plane 10 x 10 m), optionally with named blend shapes that skinned renderers weight.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/FieldVisitor.h"

namespace engine {

enum class PrimitiveType : int32_t { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };
template <>
struct EnumNames<PrimitiveType> {
    static constexpr EnumName values[] = {{"Sphere", 0}, {"Capsule", 1}, {"Cylinder", 2},
                                          {"Cube", 3},   {"Plane", 4},   {"Quad", 5}};
};

class Mesh final : public Asset {
public:
    PrimitiveType primitive = PrimitiveType::Cube;
    std::vector<std::string> blendShapes;

    int blendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    // -1 when the mesh has no blend shape of that name.
    int GetBlendShapeIndex(std::string_view name) const;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
