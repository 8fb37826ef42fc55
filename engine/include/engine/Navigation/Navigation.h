#pragma once
// The engine's navigation facility: one baked navigation mesh and one Detour crowd per scene,
// stepped at the crowd phase of the frame (after Update) in steps of at most 1/30 s of scaled
// time, so a fast-forwarded run moves agents as far as real play would.
//
// The bake (Recast) takes the enabled box and sphere colliders of objects marked
// `navigationStatic` (spheres as their bounding boxes): surfaces of at most the settings' slope
// are walkable, everything else is an obstacle. A scene loaded from content is baked before its
// objects wake, so agents there are placed on the mesh when they are enabled; the time is logged.
// A scene with no navigation-static collider gets no mesh; one whose colliders give no walkable
// surface is a content error naming the scene.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/FrameSystem.h"
#include "engine/Navigation/NavigationSettings.h"

namespace engine {

class GameObject;
class Scene;
class Content;

namespace navigation {
class SceneNavMesh;
}

struct NavMeshBakeReport {
    bool baked = false;     // false: no navigation-static collider, no mesh
    int polygons = 0;
    double milliseconds = 0;
};

// The engine's facility: `engine.Facility<Navigation>()`.
class Navigation final : public EngineFacility, public IFrameSystem {
public:
    explicit Navigation(Engine& engine);
    ~Navigation() override;
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    // Bakes the scene's mesh from its objects as they stand now, replacing any it had (agents
    // on the old mesh leave it). Throws ContentError when nothing is walkable.
    NavMeshBakeReport Bake(Scene& scene, const NavigationSettings& settings);
    // The settings content gives (its first NavigationSettings asset), else the defaults.
    const NavigationSettings& SettingsFor(const Content* content) const;
    bool HasNavMesh(const Scene& scene) const { return MeshOf(&scene) != nullptr; }

    // Engine side: scene loads bake the built trees before they wake.
    std::unique_ptr<navigation::SceneNavMesh> BakeTrees(std::span<GameObject* const> roots,
                                                         const NavigationSettings& settings,
                                                         const std::string& sceneName, const std::string& file,
                                                         NavMeshBakeReport& report) const;
    void Install(Scene& scene, std::unique_ptr<navigation::SceneNavMesh> mesh);
    void OnSceneUnloaded(const Scene& scene);
    // "Navigation mesh of scene 'X' baked in N ms (P polygons)".
    static void LogBake(const std::string& sceneName, const NavMeshBakeReport& report);

    navigation::SceneNavMesh* MeshOf(const Scene* scene) const;
    // The active scene's mesh, for the static queries.
    navigation::SceneNavMesh* ActiveMesh() const;

    void StepFrame(const TimeState& time) override;

private:
    Engine& _engine;
    NavigationSettings _defaults;
    std::vector<std::unique_ptr<navigation::SceneNavMesh>> _meshes;
};

}  // namespace engine
