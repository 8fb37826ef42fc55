/*
 * Turns the colliders of navigation-static objects into one navigation mesh per scene and steps
 * the agent crowds on those meshes. BakeTrees gathers boxes from the active object trees, takes
 * them through Recast's height field, region, contour and polygon stages and hands the result to
 * Detour. Bake wraps that call, installs the mesh in place of the scene's earlier one and logs it.
 * Installed meshes live in _meshes and are looked up by scene handle, at most one per scene.
 * Agents have to be detached before their mesh is destroyed, which both OnSceneUnloaded and the
 * destructor see to.
 */
#include "engine/Navigation/Navigation.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "SceneNavMesh.h"
#include "engine/BoxCollider.h"
#include "engine/Content.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SphereCollider.h"
#include "engine/Time.h"

namespace engine {

namespace {

// The triangles of every navigation-static collider, in world space.
struct BakeGeometry {
    // Three floats per vertex here, three vertex indices per triangle in tris.
    std::vector<float> verts;
    std::vector<int> tris;
    float bmin[3] = {0, 0, 0};
    float bmax[3] = {0, 0, 0};

    void AddBox(const glm::vec3 corners[8]) {
        // Corner i has bit 0 = +x, bit 1 = +y, bit 2 = +z.
        static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
        // Indices are offset by the vertices already stored: the second box starts at 8, so its
        // corner 3 becomes index 11.
        const int base = static_cast<int>(verts.size() / 3);
        glm::vec3 centre(0.0f);
        for (int i = 0; i < 8; ++i) {
            centre += corners[i];
            for (int a = 0; a < 3; ++a) verts.push_back(corners[i][a]);
        }
        centre /= 8.0f;
        auto tri = [&](int a, int b, int c) {
            // Outward winding: the walkable test reads the normal from it.
            const glm::vec3 n = glm::cross(corners[b] - corners[a], corners[c] - corners[a]);
            const glm::vec3 mid = (corners[a] + corners[b] + corners[c]) / 3.0f;
            // Works for mirrored transforms too, since the box centre decides and not the order in
            // kFaces. On a box of half size 1, top triangle 2, 3, 7 has the normal (0, -4, 0)
            // while its middle lies 1 above the centre; the dot product is -4, so it is stored as
            // 2, 7, 3 and faces up.
            if (glm::dot(n, mid - centre) < 0) std::swap(b, c);
            tris.insert(tris.end(), {base + a, base + b, base + c});
        };
        for (const auto& f : kFaces) {
            tri(f[0], f[1], f[2]);
            tri(f[0], f[2], f[3]);
        }
    }
    void AddBounds(const Bounds& b) {
        glm::vec3 corners[8];
        for (int i = 0; i < 8; ++i)
            corners[i] = b.center + glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1) * b.extents;
        AddBox(corners);
    }
    bool empty() const { return tris.empty(); }
};

// Walks up through the parents, because a root handed to BakeTrees may itself sit below an
// inactive object. Gather checks only activeSelf on its way down and relies on this test for
// everything above its starting point.
bool ActiveChain(const GameObject& go) {
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}

// An inactive object drops its whole subtree. navigationStatic is not inherited: children are
// visited whether or not their parent has it, and each needs its own flag to contribute.
void Gather(const GameObject& go, BakeGeometry& out) {
    if (!go.activeSelf()) return;
    if (go.navigationStatic) {
        for (const auto& c : go.components()) {
            if (auto* box = dynamic_cast<const BoxCollider*>(c.get())) {
                if (!box->enabled()) continue;
                const glm::mat4& m = box->transform().localToWorldMatrix();
                const glm::vec3 half = box->size * 0.5f;
                glm::vec3 corners[8];
                for (int i = 0; i < 8; ++i) {
                    const glm::vec3 local =
                        box->center + glm::vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
                    // Corners are transformed one by one, so a rotated or sheared box keeps its
                    // true shape instead of growing to an axis-aligned one.
                    corners[i] = glm::vec3(m * glm::vec4(local, 1.0f));
                }
                out.AddBox(corners);
            } else if (auto* sphere = dynamic_cast<const SphereCollider*>(c.get())) {
                // A sphere goes in as the box of its bounds, so its top bakes flat rather than
                // domed.
                if (sphere->enabled()) out.AddBounds(sphere->bounds());
            }
        }
    }
    for (const Transform* child : go.transform().children()) Gather(child->gameObject(), out);
}

// Owns the intermediate Recast objects, so that each throw in BakeTrees still releases whatever
// was allocated. The rcFree functions accept null, which covers stages not reached.
struct RecastBuffers {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    ~RecastBuffers() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

// The comparisons are written negated so that NaN fails them as well. The cellSize limit keeps the
// cell height, half of it, above 0.0025 and thus larger than the 0.001 by which BakeTrees lowers
// the geometry.
void CheckSettings(const NavigationSettings& s) {
    const char* bad = nullptr;
    if (!(s.cellSize > 0.005f)) bad = "cellSize must be above 0.005";
    else if (!(s.agentRadius >= 0)) bad = "agentRadius must not be negative";
    else if (!(s.agentHeight > 0)) bad = "agentHeight must be positive";
    else if (!(s.agentClimb >= 0)) bad = "agentClimb must not be negative";
    else if (!(s.agentSlope >= 0 && s.agentSlope < 90)) bad = "agentSlope must lie in 0..90 degrees";
    else if (s.crowdCapacity < 1) bad = "crowdCapacity must be at least 1";
    if (bad) throw ContentError("navigation settings '" + s.id() + "'", "", bad);
}

}  // namespace

Navigation::Navigation(Engine& engine) : _engine(engine) {
    _defaults.SetId("default");
    _engine.AttachSystem(FramePhase::Crowd, this);
}

Navigation::~Navigation() {
    // Agents hold on to their crowd place, so they leave while the meshes still exist; _meshes
    // itself is destroyed only after this body.
    for (auto& mesh : _meshes) mesh->DetachAll();
    _engine.DetachSystem(this);
}

// The first settings asset in the content's order wins. Null content, or content without such an
// asset, yields the built-in defaults, so there is always a valid reference to return.
const NavigationSettings& Navigation::SettingsFor(const Content* content) const {
    if (content)
        for (const auto& asset : content->assets())
            if (auto* s = dynamic_cast<const NavigationSettings*>(asset.get())) return *s;
    return _defaults;
}

std::unique_ptr<navigation::SceneNavMesh> Navigation::BakeTrees(std::span<GameObject* const> roots,
                                                                const NavigationSettings& settings,
                                                                const std::string& sceneName, const std::string& file,
                                                                NavMeshBakeReport& report) const {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // Reset first and filled in only at the very end, so baked stays false when nothing was
    // gathered or a stage throws.
    report = {};
    BakeGeometry geometry;
    for (GameObject* root : roots)
        if (ActiveChain(*root)) Gather(*root, geometry);
    // No geometry is not an error: the caller gets null, and the settings are not even checked.
    // Geometry without a walkable surface does throw, further down.
    if (geometry.empty()) return nullptr;
    CheckSettings(settings);

    const int nverts = static_cast<int>(geometry.verts.size() / 3);
    const int ntris = static_cast<int>(geometry.tris.size() / 3);
    rcCalcBounds(geometry.verts.data(), nverts, geometry.bmin, geometry.bmax);

    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellSize * 0.5f;
    cfg.walkableSlopeAngle = settings.agentSlope;
    // World sizes become cells, rounded so the agent is never taken for smaller or more able than
    // it is. With cellSize 0.25 the cell height is 0.125: height 2.0 gives 16 cells, climb 0.4
    // gives 3.2 and so 3, radius 0.6 gives 2.4 and so 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Counted in cells: at cellSize 0.25, 64 cells cover 4 square units. Isolated regions below
    // that are dropped, and regions under 400 cells are merged into neighbours where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;
    rcVcopy(cfg.bmin, geometry.bmin);
    rcVcopy(cfg.bmax, geometry.bmax);
    // Cell heights on whole multiples of the cell height in world space, and the geometry a hair
    // lower, so a surface at such a height rasterizes onto it instead of one cell above.
    cfg.bmin[1] = static_cast<float>((std::floor(static_cast<double>(geometry.bmin[1]) / cfg.ch) - 1.0) * cfg.ch);
    for (size_t i = 1; i < geometry.verts.size(); i += 3) geometry.verts[i] -= 1e-3f;
    cfg.bmax[1] += settings.agentHeight;  // room above the highest surface
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    const std::string where = "scene '" + sceneName + "'";
    // Always throws; the return type only lets callers write "return fail(...)" in a function that
    // returns a mesh.
    auto fail = [&](const std::string& why) -> std::unique_ptr<navigation::SceneNavMesh> {
        throw ContentError(file, "", "the navigation bake of " + where + " failed: " + why);
    };

    rcContext ctx(false);
    RecastBuffers rc;
    rc.solid = rcAllocHeightfield();
    if (!rc.solid || !rcCreateHeightfield(&ctx, *rc.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("cannot allocate the height field");
    std::vector<unsigned char> areas(static_cast<size_t>(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry.verts.data(), nverts, geometry.tris.data(), ntris,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, geometry.verts.data(), nverts, geometry.tris.data(), areas.data(), ntris, *rc.solid,
                              cfg.walkableClimb))
        return fail("cannot rasterize the colliders");
    // This filter has to precede the ledge filter, because it can mark spans walkable again that
    // the ledge filter has ruled out.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *rc.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *rc.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *rc.solid);

    rc.chf = rcAllocCompactHeightfield();
    if (!rc.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *rc.solid, *rc.chf))
        return fail("cannot build the compact height field");
    // Pulls the walkable area in by the agent radius, so a path for the agent's centre keeps its
    // body clear of walls and edges. It must come before the distance field and regions, which are
    // built from the remaining area.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *rc.chf)) return fail("cannot erode the walkable area");
    if (!rcBuildDistanceField(&ctx, *rc.chf)) return fail("cannot build the distance field");
    if (!rcBuildRegions(&ctx, *rc.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("cannot build regions");
    rc.cset = rcAllocContourSet();
    if (!rc.cset || !rcBuildContours(&ctx, *rc.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *rc.cset))
        return fail("cannot build contours");
    rc.pmesh = rcAllocPolyMesh();
    if (!rc.pmesh || !rcBuildPolyMesh(&ctx, *rc.cset, cfg.maxVertsPerPoly, *rc.pmesh))
        return fail("cannot build the polygon mesh");
    if (rc.pmesh->npolys == 0)
        throw ContentError(file, "", "the navigation bake of " + where +
                                         " found no walkable surface on its navigation-static colliders");
    rc.dmesh = rcAllocPolyMeshDetail();
    if (!rc.dmesh || !rcBuildPolyMeshDetail(&ctx, *rc.pmesh, *rc.chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                            *rc.dmesh))
        return fail("cannot build the detail mesh");
    if (rc.pmesh->nverts >= 0xffff) return fail("the mesh has too many vertices; raise cellSize");
    // A default dtQueryFilter accepts only polygons with at least one flag set, so flag 0 would
    // hide a polygon from queries and crowd alike.
    for (int i = 0; i < rc.pmesh->npolys; ++i) rc.pmesh->flags[i] = rc.pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;
    // Recast lifts the detail vertices one cell above the polygon's own; put them back on the
    // surface, or the height inside a polygon would be a cell higher than at its corners.
    for (int i = 0; i < rc.dmesh->nverts; ++i) rc.dmesh->verts[i * 3 + 1] -= cfg.ch;

    dtNavMeshCreateParams params{};
    params.verts = rc.pmesh->verts;
    params.vertCount = rc.pmesh->nverts;
    params.polys = rc.pmesh->polys;
    params.polyAreas = rc.pmesh->areas;
    params.polyFlags = rc.pmesh->flags;
    params.polyCount = rc.pmesh->npolys;
    params.nvp = rc.pmesh->nvp;
    params.detailMeshes = rc.dmesh->meshes;
    params.detailVerts = rc.dmesh->verts;
    params.detailVertsCount = rc.dmesh->nverts;
    params.detailTris = rc.dmesh->tris;
    params.detailTriCount = rc.dmesh->ntris;
    // Detour wants these in world units, unlike the cell counts in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, rc.pmesh->bmin);
    rcVcopy(params.bmax, rc.pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return fail("cannot create the Detour mesh data");
    dtNavMesh* detour = dtAllocNavMesh();
    // DT_TILE_FREE_DATA makes the Detour mesh the owner of data once init succeeds; only the
    // failure path frees it here.
    if (!detour || dtStatusFailed(detour->init(data, dataSize, DT_TILE_FREE_DATA))) {
        if (detour) dtFreeNavMesh(detour);
        dtFree(data);
        return fail("cannot initialise the Detour mesh");
    }
    auto mesh = std::make_unique<navigation::SceneNavMesh>();
    // Init stores detour first, so if it fails the unique_ptr still frees it during the throw. The
    // largest agent radius is at least 1: radius 0.3 gives 1.0, radius 0.8 gives 1.6.
    if (!mesh->Init(detour, settings.crowdCapacity, std::max(1.0f, settings.agentRadius * 2.0f)))
        return fail("cannot create the crowd");
    mesh->polygons = rc.pmesh->npolys;
    mesh->sceneName = sceneName;

    report.baked = true;
    report.polygons = mesh->polygons;
    report.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return mesh;
}

NavMeshBakeReport Navigation::Bake(Scene& scene, const NavigationSettings& settings) {
    NavMeshBakeReport report;
    const auto& roots = scene.GetRootGameObjects();
    auto mesh = BakeTrees(std::span<GameObject* const>(roots.data(), roots.size()), settings, scene.name(),
                          scene.path().empty() ? scene.name() : scene.path(), report);
    // Reached only if the bake did not throw, so a failed bake leaves the scene's earlier mesh in
    // place. A null mesh, from a scene with no geometry, removes it.
    Install(scene, std::move(mesh));
    if (report.baked) LogBake(scene.name(), report);
    return report;
}

void Navigation::LogBake(const std::string& sceneName, const NavMeshBakeReport& report) {
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f", report.milliseconds);
    Log::Info("Navigation mesh of scene '" + sceneName + "' baked in " + ms + " ms (" +
              std::to_string(report.polygons) + " polygons)");
}

void Navigation::Install(Scene& scene, std::unique_ptr<navigation::SceneNavMesh> mesh) {
    // Detaches the agents of the previous mesh and erases it first, which keeps one mesh per scene
    // handle.
    OnSceneUnloaded(scene);
    if (!mesh) return;
    mesh->sceneHandle = scene.handle();
    mesh->sceneName = scene.name();
    _meshes.push_back(std::move(mesh));
}

void Navigation::OnSceneUnloaded(const Scene& scene) {
    for (auto it = _meshes.begin(); it != _meshes.end(); ++it) {
        if ((*it)->sceneHandle != scene.handle()) continue;
        (*it)->DetachAll();
        _meshes.erase(it);
        // Leaving at once is required: erase has invalidated the iterator.
        return;
    }
}

navigation::SceneNavMesh* Navigation::MeshOf(const Scene* scene) const {
    if (!scene) return nullptr;
    for (const auto& mesh : _meshes)
        if (mesh->sceneHandle == scene->handle()) return mesh.get();
    return nullptr;
}

navigation::SceneNavMesh* Navigation::ActiveMesh() const { return MeshOf(&_engine.scenes().GetActiveScene()); }

void Navigation::StepFrame(const TimeState& time) {
    // With time stopped the agents get no callbacks at all, and Step never divides a zero or
    // negative time.
    if (time.deltaTime <= 0) return;
    for (auto& mesh : _meshes) mesh->Step(time.deltaTime);
}

}  // namespace engine
