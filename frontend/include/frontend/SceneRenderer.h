#pragma once
// Draws what the game's state says, at the engine's Draw phase: the main camera's view of the
// primitive meshes (instanced per shape, coloured per instance, lit by the directional light with
// a soft ambient term), sprite renderers and particles as textured quads, then the interface
// canvases through Dear ImGui's draw lists. Paint surfaces draw as their paint texture tinted by
// the renderer's colour, blended after the opaque meshes; uploading a surface's changed rows is
// the one thing it writes back (the surface's upload mark). Otherwise it only reads game state.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/FrameSystem.h"
#include "engine/Object.h"
#include "frontend/Primitives.h"

namespace engine {
class Camera;
class Engine;
class GameObject;
class PaintSurface;
class Sprite;
class Transform;
}  // namespace engine

namespace frontend {

class Window;
class GlProgram;
class InterfaceRenderer;

class SceneRenderer final : public engine::IFrameSystem {
public:
    // Loads every sprite picture of the loaded content (throws engine::ContentError naming a
    // missing or unreadable PNG), builds the meshes and attaches to the Draw phase.
    SceneRenderer(engine::Engine& engine, Window& window);
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void StepFrame(const engine::TimeState& time) override;

    // What the last frame drew, for tests and benchmarks.
    struct Stats {
        size_t meshes = 0;
        size_t quads = 0;
        size_t interfaceElements = 0;
    };
    const Stats& stats() const { return _stats; }

    // The camera's view and projection for OpenGL's clip space (the camera looks along its +Z).
    static glm::mat4 ViewProjection(const engine::Camera& camera);

    struct Texture {
        unsigned id = 0;
        int width = 0, height = 0;
    };

private:
    struct MeshInstance {
        glm::mat4 model;
        glm::vec4 color;
    };
    struct QuadInstance {
        glm::mat4 model;
        glm::vec4 color;
        glm::vec4 uv;  // u0, v0, u1, v1
    };
    struct QuadBatch {
        unsigned texture = 0;
        std::vector<QuadInstance> quads;
    };
    // A paint surface's texture, kept while the surface lives and updated by its changed rows.
    struct PaintTexture {
        engine::Ref<engine::PaintSurface> surface;
        unsigned id = 0;
    };
    struct GpuMesh {
        unsigned vao = 0, vertices = 0, indices = 0;
        int indexCount = 0;
    };

    void LoadSprites();
    void BuildMeshes();
    void Collect(engine::GameObject& object, const glm::vec3& cameraPosition, const glm::vec3& cameraUp,
                 const glm::vec3& cameraRight);
    const Texture* TextureOf(const engine::Sprite& sprite) const;  // null: a flat colour
    unsigned PaintTextureOf(engine::PaintSurface& surface);
    void AddQuad(unsigned texture, const glm::mat4& model, const glm::vec4& color, const glm::vec4& uv);
    void DrawMeshes(const glm::mat4& viewProjection);
    void DrawQuads(const glm::mat4& viewProjection);
    void DrawInterface(const glm::mat4& viewProjection, bool camera);

    engine::Engine& _engine;
    Window& _window;
    std::unique_ptr<GlProgram> _litProgram;
    std::unique_ptr<GlProgram> _quadProgram;
    std::unique_ptr<InterfaceRenderer> _interface;
    GpuMesh _meshes[static_cast<size_t>(PrimitiveShape::Count)];
    GpuMesh _quad;
    unsigned _meshInstanceBuffer = 0, _quadInstanceBuffer = 0;
    unsigned _white = 0;  // a 1 x 1 white texture for flat sprites and particles
    std::unordered_map<std::string, Texture> _textures;  // by sprite name
    std::vector<PaintTexture> _paintTextures;
    std::vector<MeshInstance> _meshInstances[static_cast<size_t>(PrimitiveShape::Count)];
    std::vector<QuadBatch> _quadBatches;
    size_t _quadBatchCount = 0;
    // The frame's directional light (the first enabled one) and the camera's layers.
    glm::vec3 _lightDirection{0.0f, -1.0f, 0.0f};  // the way the light shines
    glm::vec3 _lightColor{1.0f};
    bool _lightFound = false;
    int32_t _cullingMask = -1;
    Stats _stats;
};

}  // namespace frontend
