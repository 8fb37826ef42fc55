/*
 * Exercises painting on mesh surfaces by comparing three views of the same texels: the raw values,
 * the counters attached to the surface, and numbers worked out from geometry. Tests either call
 * Paint with two world points, equal for a single stamp, or move a painter object and step the
 * engine so that it draws by itself. A plane scaled by 0.4 is 4 m wide, so 256 texels give 64 a
 * metre and 4096 a square metre; most expected values follow from that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/Painting/PaintBrush.h"
#include "engine/Painting/PaintChannelCounter.h"
#include "engine/Painting/PaintCoverage.h"
#include "engine/Painting/PaintSurface.h"
#include "engine/Painting/SurfacePainter.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Writes 0 to alpha alone; the mask leaves red, green and blue as they were.
PaintBrush Eraser(float radius) {
    PaintBrush brush;
    brush.radius = radius;
    brush.color = {0, 0, 0, 0};
    brush.channelMask = PaintBrush::kAlpha;
    return brush;
}

int CountBelow(PaintSurface& surface, int channel, uint8_t threshold) {
    int n = 0;
    for (const auto& texel : surface.Texels()) n += texel[channel] < threshold;
    return n;
}
}  // namespace

class PaintingTest : public EngineTest {
protected:
    PaintSurface& MakeSurface(glm::vec3 scale, glm::vec3 euler = {}, int size = 256,
                              PrimitiveType primitive = PrimitiveType::Plane) {
        auto& mesh = _meshes.emplace_back(std::make_unique<Mesh>());
        mesh->primitive = primitive;
        auto& go = Create("Dirt");
        go.SetActive(false);  // the texels are made at wake, from the size set here
        go.transform().SetLocalScale(scale);
        go.transform().SetRotation(Mathf::Euler(euler));
        go.AddComponent<MeshFilter>().sharedMesh = Ref<Mesh>(mesh.get());
        go.AddComponent<MeshRenderer>();
        auto& surface = go.AddComponent<PaintSurface>();
        surface.width = surface.height = size;
        go.SetActive(true);
        return surface;
    }
    // Each mesh has its own heap allocation, so the pointers handed to sharedMesh stay good when
    // the vector grows.
    std::vector<std::unique_ptr<Mesh>> _meshes;
};

TEST_F(PaintingTest, StampCoversItsDiscInTexelsWhateverThePose) {
    struct Case {
        glm::vec3 scale, euler;
        float texelArea;  // m² per texel
    } cases[] = {
        {{0.4f, 1, 0.4f}, {0, 0, 0}, (4.0f / 256) * (4.0f / 256)},
        {{0.4f, 1, 0.4f}, {25, 40, -10}, (4.0f / 256) * (4.0f / 256)},
        {{0.8f, 2, 0.4f}, {0, 70, 30}, (8.0f / 256) * (4.0f / 256)},
    };
    for (const auto& c : cases) {
        auto& surface = MakeSurface(c.scale, c.euler);
        auto& counter = surface.gameObject().AddComponent<PaintChannelCounter>();
        const glm::vec3 centre = surface.transform().position();
        EXPECT_TRUE(surface.Paint(Eraser(0.5f), centre, centre));
        // Disc area over texel area: pi * 0.25 / (1/64)² is about 3217 texels, and half that,
        // about 1608, on the 8 x 4 m plane. The 1% tolerance leaves room for texels cut by the
        // rim.
        const float expected = std::numbers::pi_v<float> * 0.25f / c.texelArea;
        const int erased = CountBelow(surface, 3, 128);
        EXPECT_NEAR(erased, expected, expected * 0.01f) << c.euler.y;
        EXPECT_EQ(counter.total(), 256 * 256);
        // Holds only while the counter's default channel and threshold agree with the alpha < 128
        // test used for erased.
        EXPECT_EQ(counter.total() - counter.count(), erased);
        Engine::Current().DestroyImmediate(&surface.gameObject());
    }
}

TEST_F(PaintingTest, FastPainterLeavesAGaplessBand) {
    auto& surface = MakeSurface({0.4f, 1, 0.4f});  // 64 texels a metre
    auto& go = Create("Painter");
    auto& painter = go.AddComponent<SurfacePainter>();
    painter.brush = Eraser(0.1f);
    go.transform().SetPosition({-0.5f, 0.05f, 0});
    // Gives the painter a starting place; the next step has to join it to the new one, ten radii
    // away.
    Step();
    go.transform().SetPosition({0.5f, 0.05f, 0});  // 1 m in one frame
    Step();
    const int row = 128;  // z ≈ 0
    // World x of -0.5 and 0.5 fall on texels (-0.5 + 2) * 64 = 96 and 160. Two texels are left off
    // at both ends.
    for (int x = 96 + 2; x < 160 - 2; ++x) EXPECT_LT(surface.Texel(x, row).a, 128) << x;
    EXPECT_EQ(surface.Texel(200, row).a, 255);
    const auto before = surface.Texels();
    Step();  // unmoved: nothing
    EXPECT_EQ(before, surface.Texels());
    EXPECT_EQ(surface.dirtyRowFirst(), 0);  // never uploaded: the first clear's rows stay dirty
    // Empties the dirty range, so that the checks below see just the rows of the next move.
    surface.MarkUploaded();
    go.transform().SetPosition({0.5f, 0.05f, 1.0f});
    Step();
    // The move sets out from z = 0, where alpha is already erased, so the first dirty row lies
    // past 128. It ends at row (1 + 2) * 64 = 192 plus about 6 for the radius, short of 256.
    EXPECT_GT(surface.dirtyRowFirst(), row);
    EXPECT_LT(surface.dirtyRowEnd(), 256);
}

TEST_F(PaintingTest, IncrementalCountsEqualAFullRecount) {
    struct Case {
        float radius, hardness, opacity;
        glm::vec4 color;
        int mask;
        glm::vec3 from, to;  // world; the plane is 4 x 4 m at the origin
    } cases[] = {
        {0.5f, 1.0f, 1.0f, {0, 0, 0, 0}, PaintBrush::kAlpha, {0, 0, 0}, {0, 0, 0}},
        {0.7f, 0.3f, 0.6f, {0.2f, 0.9f, 0, 0.4f}, PaintBrush::kAll, {-2.5f, 0.2f, -1}, {2.5f, -0.1f, 1.5f}},
        {0.3f, 0.0f, 0.5f, {1, 0, 0, 0}, PaintBrush::kRed | PaintBrush::kAlpha, {1.9f, 0, 1.9f}, {2.4f, 0, 2.4f}},
        {1.0f, 0.5f, 0.6f, {0, 0, 0, 0.3f}, PaintBrush::kAlpha, {0, 0.6f, 0}, {0, 0.6f, 0}},
    };
    // The cases cover a hard stamp, a soft stroke entering and leaving the plane, a stroke running
    // off a corner, and a brush held 0.6 m above the surface.
    for (const auto& c : cases) {
        auto& surface = MakeSurface({0.4f, 1, 0.4f});
        auto& alpha = surface.gameObject().AddComponent<PaintChannelCounter>();
        auto& red = surface.gameObject().AddComponent<PaintChannelCounter>();
        red.channel = PaintChannel::Red;
        red.threshold = 0.8f;
        // Channel and threshold changed after the counter was added, so its count has to be made
        // anew.
        red.MarkReaderDirty();
        PaintBrush brush{c.radius, c.hardness, c.color, c.mask, c.opacity};
        // With opacity below 1, repeated passes can carry a texel over a threshold later than the
        // first pass.
        for (int i = 0; i < 3; ++i) surface.Paint(brush, c.from, c.to);
        const int alphaCount = alpha.count(), redCount = red.count();
        // Proves that the strokes changed some count; otherwise the comparisons below could pass
        // with nothing painted.
        EXPECT_LT(alphaCount + redCount, 2 * 256 * 256) << c.radius;
        // Forces a full recount. The incremental counts must be read before this, or both sides
        // would come from the same path.
        alpha.MarkReaderDirty();
        red.MarkReaderDirty();
        EXPECT_EQ(alphaCount, alpha.count()) << c.radius;
        EXPECT_EQ(redCount, red.count()) << c.radius;
        surface.Clear({0, 1, 1, 1});
        EXPECT_EQ(alpha.count(), 256 * 256);
        EXPECT_EQ(red.count(), 0);
        Engine::Current().DestroyImmediate(&surface.gameObject());
    }
}

TEST_F(PaintingTest, CoverageWeighsSurfacesByTexels) {
    auto& coverage = Create("Coverage").AddComponent<PaintCoverage>();
    EXPECT_EQ(coverage.Ratio(), 0.0f);
    auto& big = MakeSurface({0.4f, 1, 0.4f}, {}, 256);
    auto& small = MakeSurface({0.4f, 1, 0.4f}, {}, 128);
    auto& off = MakeSurface({1, 1, 1}, {}, 64, PrimitiveType::Cube);  // no texel on the mesh
    for (auto* s : {&big, &small, &off}) coverage.Add(&s->gameObject().AddComponent<PaintChannelCounter>());
    EXPECT_FLOAT_EQ(coverage.Ratio(), 1.0f);
    EXPECT_FALSE(off.Paint(Eraser(5), {0, 0, 0}, {0, 0, 0}));
    small.Clear({1, 1, 1, 0});
    // Only the big surface still counts: 65536 / 81920 = 0.8. Averaging the surfaces' own ratios
    // would give 0.5, and the cube adds nothing to either sum.
    EXPECT_FLOAT_EQ(coverage.Ratio(), 256.0f * 256 / (256 * 256 + 128 * 128));
    coverage.Clear();
    coverage.Add(small.gameObject().GetComponent<PaintChannelCounter>());
    EXPECT_EQ(coverage.Ratio(), 0.0f);
}

TEST_F(PaintingTest, PainterSkipsDisabledRenderersAndStartsAfreshWhenCleared) {
    auto& surface = MakeSurface({0.4f, 1, 0.4f});
    auto& counter = surface.gameObject().AddComponent<PaintChannelCounter>();
    auto& go = Create("Painter");
    auto& painter = go.AddComponent<SurfacePainter>();
    painter.brush = Eraser(0.25f);
    surface.renderer()->SetEnabled(false);
    Step();
    EXPECT_EQ(counter.count(), 256 * 256);
    surface.renderer()->SetEnabled(true);
    // Drops what the painter remembers from the frame with the renderer off, so the next step
    // looks for surfaces again.
    painter.ClearHitCache();
    go.transform().SetPosition({-1, 0, 0});
    Step();
    const int afterStamp = counter.count();
    EXPECT_LT(afterStamp, 256 * 256);
    painter.ClearHitCache();
    go.transform().SetPosition({1, 0, 0});
    // The discs at x = -1 and x = 1 have radius 0.25, so they neither overlap nor reach the edge,
    // and the erased count exactly doubles: about 804 texels each. A joining band would erase
    // about 4900 in all.
    Step();
    // A stamp at the new place, not a band from the old one.
    EXPECT_EQ(256 * 256 - counter.count(), 2 * (256 * 256 - afterStamp));
}
