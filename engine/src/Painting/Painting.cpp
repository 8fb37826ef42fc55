/*
 * Keeps a CPU-side grid of RGBA bytes for a painted surface and sweeps a round brush over it,
 * while counters track how many texels of one channel reach a threshold. A painter passes the
 * segment it moved along to the enabled surfaces; a surface maps that segment into texel space,
 * blends the texels in reach and tells its counters about threshold crossings, and coverage sums
 * the counters into one ratio. Texels are made on first use through EnsureTexels, and counters
 * bind themselves to the surface on their own object.
 */
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Painting/PaintBrush.h"
#include "engine/Painting/PaintChannelCounter.h"
#include "engine/Painting/PaintCoverage.h"
#include "engine/Painting/PaintSurface.h"
#include "engine/Painting/SurfacePainter.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Transform.h"

namespace engine {

namespace {
// Enabled surfaces, in the order they were enabled.
struct PaintSurfaceList final : EngineFacility {
    explicit PaintSurfaceList(Engine&) { surfaces.reserve(64); }
    std::vector<PaintSurface*> surfaces;
};

// Clamping first makes out-of-range colours saturate instead of wrapping in the cast: 1.5 gives
// 255, -0.2 gives 0, and 0.5 gives 127.5, rounded to 128.
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

float SegmentDistanceSquared(const glm::vec3& p, const glm::vec3& a, const glm::vec3& ab, float abLengthSquared) {
    const glm::vec3 ap = p - a;
    // A zero-length segment, as in a first dab, has no direction to project on, so the distance is
    // taken to a itself.
    float t = abLengthSquared > 0.0f ? glm::dot(ap, ab) / abLengthSquared : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const glm::vec3 d = ap - ab * t;
    return glm::dot(d, d);
}
}  // namespace

// ---- brush ------------------------------------------------------------------

float PaintBrush::Strength(float distance) const {
    if (radius <= 0.0f || distance > radius) return 0.0f;
    const float t = distance / radius;
    const float h = std::clamp(hardness, 0.0f, 1.0f);
    float falloff = 1.0f;
    // Full strength holds out to hardness times radius, then falls linearly to zero at the rim: t
    // = 0.75 with h = 0.5 gives 0.25 / 0.5 = 0.5.
    if (t > h) falloff = h >= 1.0f ? 1.0f : (1.0f - t) / (1.0f - h);
    return std::clamp(opacity, 0.0f, 1.0f) * falloff;
}

void PaintBrush::Fields(FieldVisitor& v) {
    v.Field("radius", radius);
    v.Field("hardness", hardness);
    v.Field("color", color);
    v.Field("channelMask", channelMask);
    v.Field("opacity", opacity);
}

// ---- surface ----------------------------------------------------------------

void PaintSurface::Fields(FieldVisitor& v) {
    v.Field("width", width);
    v.Field("height", height);
    v.Field("initialColor", initialColor);
}

void PaintSurface::Awake() { EnsureTexels(); }

// The list holds raw pointers, so OnDisable must take this entry out again before the surface goes
// away.
void PaintSurface::OnEnable() { gameObject().engine().Facility<PaintSurfaceList>().surfaces.push_back(this); }

void PaintSurface::OnDisable() {
    if (auto* list = gameObject().engine().FindFacility<PaintSurfaceList>()) std::erase(list->surfaces, this);
}

void PaintSurface::OnDestroy() {
    // Counters take themselves out in their own OnDestroy, so together with this the surface and
    // its counters can be destroyed in either order.
    for (PaintChannelCounter* counter : _counters) counter->Unbind();
    _counters.clear();
}

// Hands out the live list, not a copy, so callers must not enable or disable surfaces while they
// iterate over it.
const std::vector<PaintSurface*>& PaintSurface::Enabled() {
    static const std::vector<PaintSurface*> none;
    Engine* engine = Engine::TryCurrent();
    auto* list = engine ? engine->FindFacility<PaintSurfaceList>() : nullptr;
    return list ? list->surfaces : none;
}

void PaintSurface::EnsureTexels() {
    if (_made) return;
    // Set before the work is done, because Clear at the end calls EnsureTexels again and would
    // otherwise recurse without end.
    _made = true;
    _w = std::clamp(width, 1, kMaxSize);
    _h = std::clamp(height, 1, kMaxSize);
    _texels.assign(static_cast<size_t>(_w) * static_cast<size_t>(_h), glm::u8vec4(0));
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh.Get() : nullptr;
    const float du = 1.0f / static_cast<float>(_w), dv = 1.0f / static_cast<float>(_h);
    // Only the plane and the quad set up a mapping from texels to local space; without _covered,
    // Paint and CoveredTexels treat the surface as having nothing to paint.
    if (mesh && mesh->primitive == PrimitiveType::Plane) {
        _covered = true;
        _localStepX = glm::vec3(10.0f * du, 0.0f, 0.0f);
        _localStepY = glm::vec3(0.0f, 0.0f, 10.0f * dv);
        // The half steps put texel (0, 0) at the centre of its cell: with 10 columns the step is 1
        // and the first centre lies at x = -4.5.
        _localOrigin = glm::vec3(-5.0f, 0.0f, -5.0f) + 0.5f * (_localStepX + _localStepY);
    } else if (mesh && mesh->primitive == PrimitiveType::Quad) {
        _covered = true;
        _localStepX = glm::vec3(du, 0.0f, 0.0f);
        _localStepY = glm::vec3(0.0f, dv, 0.0f);
        _localOrigin = glm::vec3(-0.5f, -0.5f, 0.0f) + 0.5f * (_localStepX + _localStepY);
    }
    _counters.reserve(4);
    Clear(initialColor);
}

Renderer* PaintSurface::renderer() {
    if (!_renderer) _renderer = Ref<Renderer>(GetComponent<Renderer>());
    return _renderer.Get();
}

int32_t PaintSurface::textureWidth() { return EnsureTexels(), _w; }
int32_t PaintSurface::textureHeight() { return EnsureTexels(), _h; }
int32_t PaintSurface::CoveredTexels() { return EnsureTexels(), _covered ? _w * _h : 0; }

const std::vector<glm::u8vec4>& PaintSurface::Texels() {
    EnsureTexels();
    return _texels;
}

glm::u8vec4 PaintSurface::Texel(int32_t x, int32_t y) {
    EnsureTexels();
    if (x < 0 || y < 0 || x >= _w || y >= _h) return glm::u8vec4(0);
    return _texels[static_cast<size_t>(y) * static_cast<size_t>(_w) + static_cast<size_t>(x)];
}

void PaintSurface::MarkRows(int32_t first, int32_t end) {
    // The range is half-open and equal ends mean it is empty. Otherwise it grows to span both: [2,
    // 4) and [8, 9) give [2, 9).
    if (_dirtyFirst == _dirtyEnd) {
        _dirtyFirst = first, _dirtyEnd = end;
    } else {
        _dirtyFirst = std::min(_dirtyFirst, first);
        _dirtyEnd = std::max(_dirtyEnd, end);
    }
}

void PaintSurface::Clear(const glm::vec4& color) {
    EnsureTexels();
    const glm::u8vec4 texel(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    std::fill(_texels.begin(), _texels.end(), texel);
    MarkRows(0, _h);
    const int32_t covered = CoveredTexels();
    // With every texel equal, a counter holds either the whole covered area or nothing, so no scan
    // is needed.
    for (PaintChannelCounter* counter : _counters)
        counter->Reset(texel[counter->ChannelIndex()] >= counter->ThresholdByte() ? covered : 0, covered);
}

// Returns true only if a stored byte changed; a pass whose blends round back to the old bytes
// reports false.
bool PaintSurface::Paint(const PaintBrush& brush, const glm::vec3& from, const glm::vec3& to) {
    EnsureTexels();
    const float r = brush.radius;
    if (!_covered || r <= 0.0f || (brush.channelMask & PaintBrush::kAll) == 0) return false;

    // Texel (x, y) lies at origin + x * stepX + y * stepY in the world.
    const glm::mat4& m = transform().localToWorldMatrix();
    const glm::vec3 origin = glm::vec3(m * glm::vec4(_localOrigin, 1.0f));
    const glm::vec3 stepX = glm::vec3(m * glm::vec4(_localStepX, 0.0f));
    const glm::vec3 stepY = glm::vec3(m * glm::vec4(_localStepY, 0.0f));
    const glm::vec3 normal = glm::cross(stepX, stepY);
    const float normalLength = glm::length(normal);
    if (normalLength <= 0.0f) return false;
    const glm::vec3 n = normal / normalLength;

    // Far off the surface's plane on one side: out of reach.
    const float h0 = glm::dot(from - origin, n), h1 = glm::dot(to - origin, n);
    // Height over the plane is linear along the segment, so two ends beyond r on the same side
    // rule out the whole sweep; ends on opposite sides cross it.
    if ((h0 > r && h1 > r) || (h0 < -r && h1 < -r)) return false;

    // Texel coordinates of both ends, and the brush's half extent in texels along x and y: the
    // world disc of radius r is the ellipse qᵀGq ≤ r² in texel space (G the Gram matrix), whose
    // half extents are r·sqrt((G⁻¹)xx) and r·sqrt((G⁻¹)yy).
    const float gxx = glm::dot(stepX, stepX), gxy = glm::dot(stepX, stepY), gyy = glm::dot(stepY, stepY);
    const float det = gxx * gyy - gxy * gxy;
    if (det <= 0.0f) return false;
    // Cramer's rule on the 2x2 Gram system, which stays right when the steps are not
    // perpendicular; the offset along the normal drops out.
    auto project = [&](const glm::vec3& p) {
        const glm::vec3 d = p - origin;
        const float bx = glm::dot(d, stepX), by = glm::dot(d, stepY);
        return glm::vec2((gyy * bx - gxy * by) / det, (gxx * by - gxy * bx) / det);
    };
    const glm::vec2 a = project(from), b = project(to);
    // With perpendicular steps of 0.1 and r = 0.5, gyy / det is 0.01 / 0.0001 = 100 and the extent
    // is 5 texels.
    const float extentX = r * std::sqrt(gyy / det), extentY = r * std::sqrt(gxx / det);
    const int32_t x0 = std::max(0, static_cast<int32_t>(std::floor(std::min(a.x, b.x) - extentX)));
    const int32_t x1 = std::min(_w - 1, static_cast<int32_t>(std::ceil(std::max(a.x, b.x) + extentX)));
    const int32_t y0 = std::max(0, static_cast<int32_t>(std::floor(std::min(a.y, b.y) - extentY)));
    const int32_t y1 = std::min(_h - 1, static_cast<int32_t>(std::ceil(std::max(a.y, b.y) + extentY)));
    if (x0 > x1 || y0 > y1) return false;

    const glm::vec3 segment = to - from;
    const float segmentLengthSquared = glm::dot(segment, segment);
    const float rr = r * r;
    const float target[4] = {brush.color.r * 255.0f, brush.color.g * 255.0f, brush.color.b * 255.0f,
                             brush.color.a * 255.0f};
    // A texel already at an exact target in every painted channel cannot change: it is passed
    // over before its distance is worked out (most of a sweep goes over what it just painted).
    uint8_t targetByte[4];
    bool exactTarget = true;
    int32_t channels[4], channelCount = 0;
    for (int32_t c = 0; c < 4; ++c) {
        targetByte[c] = ToByte(brush.color[c]);
        if ((brush.channelMask & (1 << c)) == 0) continue;
        channels[channelCount++] = c;
        // A colour of 0.5 gives 127.5 against the byte 128, so it is not exact and the shortcut in
        // the loop stays off.
        exactTarget = exactTarget && target[c] == static_cast<float>(targetByte[c]);
    }
    const bool hard = brush.hardness >= 1.0f;
    const float opacity = std::clamp(brush.opacity, 0.0f, 1.0f);
    bool changed = false;
    int32_t firstRow = y1 + 1, lastRow = -1;
    for (int32_t y = y0; y <= y1; ++y) {
        // Computed afresh for the row, so rounding errors from adding stepX do not carry over to
        // the next.
        glm::vec3 point = origin + stepY * static_cast<float>(y) + stepX * static_cast<float>(x0);
        glm::u8vec4* row = _texels.data() + static_cast<size_t>(y) * static_cast<size_t>(_w);
        for (int32_t x = x0; x <= x1; ++x, point += stepX) {
            glm::u8vec4& texel = row[x];
            if (exactTarget) {
                bool done = true;
                for (int32_t i = 0; i < channelCount && done; ++i) done = texel[channels[i]] == targetByte[channels[i]];
                if (done) continue;
            }
            const float dd = SegmentDistanceSquared(point, from, segment, segmentLengthSquared);
            if (dd > rr) continue;
            const float strength = hard ? opacity : brush.Strength(std::sqrt(dd));
            if (strength <= 0.0f) continue;
            for (int32_t i = 0; i < channelCount; ++i) {
                const int32_t c = channels[i];
                const uint8_t old = texel[c];
                uint8_t now = targetByte[c];
                if (strength < 1.0f || !exactTarget) {
                    // Blends towards the unrounded target: old 100, target 255 and strength 0.5
                    // give 177.5, stored as 178.
                    const float value = static_cast<float>(old) + (target[c] - static_cast<float>(old)) * strength;
                    now = static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
                }
                if (now == old) continue;
                texel[c] = now;
                changed = true;
                firstRow = std::min(firstRow, y), lastRow = std::max(lastRow, y);
                for (PaintChannelCounter* counter : _counters) {
                    if (counter->ChannelIndex() != c) continue;
                    const uint8_t threshold = counter->ThresholdByte();
                    // Adds 1 when the byte rises to the threshold, -1 when it falls below, else 0:
                    // with threshold 128, 100 to 178 adds one and 178 to 200 adds nothing.
                    counter->Adjust(static_cast<int32_t>(now >= threshold) - static_cast<int32_t>(old >= threshold));
                }
            }
        }
    }
    if (changed) MarkRows(firstRow, lastRow + 1);
    return changed;
}

void PaintSurface::Attach(PaintChannelCounter* counter) {
    EnsureTexels();
    if (std::find(_counters.begin(), _counters.end(), counter) == _counters.end()) _counters.push_back(counter);
}

void PaintSurface::Detach(PaintChannelCounter* counter) { std::erase(_counters, counter); }

// ---- counter ----------------------------------------------------------------

void PaintChannelCounter::Fields(FieldVisitor& v) {
    v.Field("channel", channel);
    v.Field("threshold", threshold);
}

void PaintChannelCounter::Awake() { Bind(); }

void PaintChannelCounter::OnDestroy() {
    if (PaintSurface* s = _surface.Get()) s->Detach(this);
    Unbind();
}

PaintSurface* PaintChannelCounter::surface() {
    Bind();
    return _surface.Get();
}

void PaintChannelCounter::Bind() {
    if (_bound) return;
    // Set before the lookup: MarkReaderDirty comes back to Bind while this is false. It also means
    // the surface is searched for once.
    _bound = true;
    PaintSurface* s = GetComponent<PaintSurface>();
    _surface = Ref<PaintSurface>(s);
    if (!s) return;
    s->Attach(this);
    MarkReaderDirty();
}

int32_t PaintChannelCounter::count() {
    Bind();
    return _count;
}

int32_t PaintChannelCounter::total() {
    Bind();
    return _total;
}

void PaintChannelCounter::MarkReaderDirty() {
    if (!_bound) return Bind();
    // The smallest byte that reaches the threshold: 0.5 gives ceil(127.499) = 128. The small bias
    // keeps a product rounded slightly above a whole number from moving up by one.
    _thresholdByte = static_cast<uint8_t>(std::clamp(std::ceil(threshold * 255.0f - 1e-3f), 0.0f, 255.0f));
    PaintSurface* s = _surface.Get();
    if (!s) return Reset(0, 0);
    const int32_t covered = s->CoveredTexels();
    int32_t n = 0;
    if (covered > 0) {
        const int32_t c = ChannelIndex();
        for (const glm::u8vec4& texel : s->Texels()) n += texel[c] >= _thresholdByte;
    }
    Reset(n, covered);
}

// ---- coverage ---------------------------------------------------------------

void PaintCoverage::Fields(FieldVisitor& v) { v.Field("counters", counters); }

float PaintCoverage::Ratio() const {
    int64_t count = 0, total = 0;
    for (const auto& ref : counters) {
        PaintChannelCounter* counter = ref.Get();
        if (!counter) continue;
        count += counter->count();
        total += counter->total();
    }
    // Weighted by texel counts and not averaged per counter: 10 of 100 and 300 of 300 give 310 /
    // 400 = 0.775.
    return total > 0 ? static_cast<float>(static_cast<double>(count) / static_cast<double>(total)) : 0.0f;
}

// ---- painter ----------------------------------------------------------------

void SurfacePainter::Fields(FieldVisitor& v) { v.Field("brush", brush); }

void SurfacePainter::LateUpdate() { PaintTo(transform().position()); }

void SurfacePainter::PaintTo(const glm::vec3& position) {
    // A brush at rest is skipped, so a soft or translucent one does not build up while it stands
    // still.
    if (_hasHit && position == _last) return;
    const glm::vec3 from = _hasHit ? _last : position;
    for (PaintSurface* surface : PaintSurface::Enabled()) {
        Renderer* r = surface->renderer();
        if (!r || !r->enabled()) continue;
        surface->Paint(brush, from, position);
    }
    _last = position;
    _hasHit = true;
}

}  // namespace engine
