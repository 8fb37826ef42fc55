#pragma once
// SkinnedMeshRenderer: draws its own mesh with weighted blend shapes (0..100 by convention; the
// weight is kept as given). Weights are by blend-shape index of the mesh, or by name; an index
// outside the mesh's blend shapes is an error.
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/Renderer.h"

namespace engine {

class FieldVisitor;

class SkinnedMeshRenderer final : public Renderer {
public:
    Mesh* sharedMesh() const { return _mesh.Get(); }
    void SetSharedMesh(Mesh* mesh);

    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;
    // Unknown names throw, as bad indices do.
    void SetBlendShapeWeight(std::string_view name, float weight);
    float GetBlendShapeWeight(std::string_view name) const;

    void Fields(FieldVisitor& v) override;

private:
    int IndexOf(std::string_view name) const;
    void CheckIndex(int index) const;

    Ref<Mesh> _mesh;
    std::vector<float> _weights;  // by blend-shape index; missing entries read 0
};

}  // namespace engine
