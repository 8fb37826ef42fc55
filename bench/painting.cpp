// BM_PaintSweep: one frame of a painter with a 32-texel brush moving 8 texels over a 512 x 512
// surface with two channel counters, the combined ratio read every frame; its time is the paint
// and the read, and heap allocations per frame, which must be zero. Target: under 50 us.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Painting/PaintChannelCounter.h"
#include "engine/Painting/PaintCoverage.h"
#include "engine/Painting/PaintSurface.h"
#include "engine/Painting/SurfacePainter.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Transform.h"

#include "AllocationCounter.h"

namespace {

void BM_PaintSweep(benchmark::State& state) {
    engine::Engine engine;
    engine::Mesh plane;
    plane.primitive = engine::PrimitiveType::Plane;
    engine::GameObject& go = engine.CreateGameObject("Dirt");
    go.transform().SetLocalScale({0.512f, 1, 0.512f});  // 5.12 m: 100 texels a metre
    go.AddComponent<engine::MeshFilter>().sharedMesh = engine::Ref<engine::Mesh>(&plane);
    go.AddComponent<engine::MeshRenderer>();
    auto& surface = go.AddComponent<engine::PaintSurface>();
    surface.width = surface.height = 512;
    auto& alpha = go.AddComponent<engine::PaintChannelCounter>();
    auto& red = go.AddComponent<engine::PaintChannelCounter>();
    red.channel = engine::PaintChannel::Red;
    red.MarkReaderDirty();
    auto& coverage = engine.CreateGameObject("Coverage").AddComponent<engine::PaintCoverage>();
    coverage.Add(&alpha);
    coverage.Add(&red);
    auto& painter = engine.CreateGameObject("Painter").AddComponent<engine::SurfacePainter>();
    painter.brush.radius = 0.32f;
    painter.brush.channelMask = engine::PaintBrush::kAlpha | engine::PaintBrush::kRed;

    // A raster sweep, 8 texels a frame; each pass flips the brush between erasing and restoring so
    // the counters keep changing.
    float x = -2.4f, z = -2.4f, dir = 1;
    bool erase = true;
    auto advance = [&] {
        x += 0.08f * dir;
        if (x > 2.4f || x < -2.4f) {
            dir = -dir, x += 0.08f * dir, z += 0.32f;
            if (z > 2.4f) z = -2.4f, erase = !erase;
        }
        painter.brush.color = erase ? glm::vec4(0, 0, 0, 0) : glm::vec4(1, 1, 1, 1);
    };
    float ratio = 0;
    for (int i = 0; i < 200; ++i) advance(), painter.PaintTo({x, 0, z}), ratio += coverage.Ratio();

    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        advance();
        painter.PaintTo({x, 0, z});
        ratio += coverage.Ratio();
        ++frames;
    }
    benchmark::DoNotOptimize(ratio);
    const long long allocations = bench::Allocations() - before;
    bench::ReportSteadyAllocations(state, allocations, frames);
    engine.DestroyAll();
}
BENCHMARK(BM_PaintSweep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
