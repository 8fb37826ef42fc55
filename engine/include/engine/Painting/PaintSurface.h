#pragma once
// PaintSurface: a paint texture laid over its object's mesh (beside a MeshFilter and a
// MeshRenderer). Texel (x, y) sits at UV ((x + 0.5) / width, (y + 0.5) / height), which is the
// surface point the mesh maps that UV to: a plane spans its 10 x 10 m in local x and z, a quad its
// 1 x 1 m in local x and y. Other primitives have no texel on the mesh: nothing is painted or
// counted there.
//
// - `width` and `height` (1..4096, default 256) and `initialColor` are read when the texels are
//   made, at wake or at the first use, whichever comes first.
// - Channel counters on the object attach themselves; every paint or clear keeps their counts
//   exact from the texels it changes, so nothing scans the texture afterwards.
// - The rows changed since the last upload are kept for the front end, which draws the texture
//   over the renderer's material.
// Painting allocates nothing. Main thread only.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/gtc/type_precision.hpp>
#include <glm/vec4.hpp>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {

struct PaintBrush;
class PaintChannelCounter;
class Renderer;

class PaintSurface final : public Behaviour {
public:
    static constexpr int32_t kMaxSize = 4096;

    int32_t width = 256;
    int32_t height = 256;
    glm::vec4 initialColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The renderer beside it (cached), null when there is none.
    Renderer* renderer();
    // Every texel to `color`.
    void Clear(const glm::vec4& color);
    // Paints the texels within the brush's radius of the segment from `from` to `to` (a point when
    // they are equal). True when a texel changed.
    bool Paint(const PaintBrush& brush, const glm::vec3& from, const glm::vec3& to);

    int32_t textureWidth();
    int32_t textureHeight();
    // RGBA8 texel; (0, 0, 0, 0) outside the texture.
    glm::u8vec4 Texel(int32_t x, int32_t y);
    const std::vector<glm::u8vec4>& Texels();
    // Texels the mesh covers (every counter's total).
    int32_t CoveredTexels();

    // Rows [first, end) changed since MarkUploaded; empty when first == end.
    int32_t dirtyRowFirst() const { return _dirtyFirst; }
    int32_t dirtyRowEnd() const { return _dirtyEnd; }
    void MarkUploaded() { _dirtyFirst = _dirtyEnd = 0; }

    // Counters of this surface.
    void Attach(PaintChannelCounter* counter);
    void Detach(PaintChannelCounter* counter);

    // Surfaces enabled in the current engine, in the order they were enabled.
    static const std::vector<PaintSurface*>& Enabled();

private:
    void EnsureTexels();
    void MarkRows(int32_t first, int32_t end);

    bool _made = false;
    bool _covered = false;  // the mesh maps the texels (plane or quad)
    int32_t _w = 0, _h = 0;
    glm::vec3 _localOrigin{0.0f}, _localStepX{0.0f}, _localStepY{0.0f};
    std::vector<glm::u8vec4> _texels;
    std::vector<PaintChannelCounter*> _counters;
    Ref<Renderer> _renderer;
    int32_t _dirtyFirst = 0, _dirtyEnd = 0;
};

}  // namespace engine
