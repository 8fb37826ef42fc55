/*
 * Keeps a mesh and one weight per blend shape, addressed by index or by name. Names are resolved
 * to an index first, and both paths then go through CheckIndex, which throws for a shape the mesh
 * lacks. The weight list may be shorter than the mesh's shapes, and the missing entries count as
 * 0.
 */
#include "engine/Rendering/SkinnedMeshRenderer.h"

#include <stdexcept>
#include <string>

#include "engine/FieldVisitor.h"

namespace engine {

void SkinnedMeshRenderer::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v.Field("mesh", _mesh);
    v.Field("blendShapeWeights", _weights);
}

void SkinnedMeshRenderer::SetSharedMesh(Mesh* mesh) {
    _mesh.Reset(mesh);
    // Weights belong to the old mesh's shape order, so they would land on the wrong shapes.
    _weights.clear();
}

void SkinnedMeshRenderer::CheckIndex(int index) const {
    // Without a mesh the count is 0, so every index is refused.
    const int count = _mesh ? _mesh->blendShapeCount() : 0;
    if (index < 0 || index >= count)
        throw std::out_of_range("SkinnedMeshRenderer: no blend shape " + std::to_string(index) + " (the mesh has " +
                                std::to_string(count) + ")");
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    CheckIndex(index);
    // CheckIndex has ruled out a null mesh. Setting shape 2 of 5 on an empty list makes five
    // weights, the others 0.
    if (_weights.size() <= static_cast<size_t>(index)) _weights.resize(static_cast<size_t>(_mesh->blendShapeCount()), 0.0f);
    _weights[static_cast<size_t>(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    CheckIndex(index);
    return static_cast<size_t>(index) < _weights.size() ? _weights[static_cast<size_t>(index)] : 0.0f;
}

int SkinnedMeshRenderer::IndexOf(std::string_view name) const {
    const int index = _mesh ? _mesh->GetBlendShapeIndex(name) : -1;
    if (index < 0) throw std::out_of_range("SkinnedMeshRenderer: no blend shape named '" + std::string(name) + "'");
    return index;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(std::string_view name, float weight) {
    SetBlendShapeWeight(IndexOf(name), weight);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(std::string_view name) const { return GetBlendShapeWeight(IndexOf(name)); }

}  // namespace engine
