/*
 * Draws the engine's scenes with instanced OpenGL, once per Draw phase. StepFrame walks the object
 * trees through Collect, which sorts what it finds into one instance list per primitive shape and
 * into batches of textured quads. DrawMeshes then draws the lit, opaque shapes, DrawQuads blends
 * the sprites, paint and particles over them, and DrawInterface puts the interface on top. The
 * lists, the batches and the light found in the walk are members refilled for each frame, so the
 * walk has to finish before drawing starts. Construction, drawing and destruction need the
 * window's OpenGL context to be current.
 */
#include "frontend/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <stb_image.h>

#include "engine/Animation/Animator.h"
#include "engine/Content.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Painting/PaintSurface.h"
#include "engine/ParticleSystem.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Light.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UI/EventSystem.h"
#include "frontend/Gl.h"
#include "frontend/GlProgram.h"
#include "frontend/InterfaceRenderer.h"
#include "frontend/Window.h"

namespace frontend {

namespace {

// Dividing by the squared column lengths keeps normals perpendicular under uneven scale. With
// scale (2, 1, 1) the normal (1, 1, 0) is divided by (4, 1, 1) to (0.25, 1, 0), and the matrix
// turns that into (0.5, 1, 0), which is S^-1 applied to it. The max() keeps an axis scaled to zero
// from dividing by zero. The result is not of unit length; the fragment shader normalizes it.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
    // Normals through the inverse transpose of a rotation-and-scale: R * S^-1 = M * S^-2.
    vec3 s2 = vec3(dot(iModel[0].xyz, iModel[0].xyz), dot(iModel[1].xyz, iModel[1].xyz), dot(iModel[2].xyz, iModel[2].xyz));
    vNormal = mat3(iModel) * (aNormal / max(s2, vec3(1e-8)));
    vColor = iColor;
    gl_Position = uViewProjection * iModel * vec4(aPosition, 1.0);
}
)";

// uLightDirection points the way the light travels, hence the minus sign, and must be of unit
// length for the dot product to be a cosine; DrawMeshes normalizes it. Faces turned away from the
// light keep the ambient part alone.
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 oColor;
void main() {
    float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    oColor = vec4(vColor.rgb * (uAmbient + uLightColor * diffuse), vColor.a);
}
)";

// Turns a corner at +-0.5 into a texture coordinate between iUv.xy and iUv.zw, with y flipped
// because pictures are uploaded top row first. With iUv (0, 0, 1, 1) the upper left corner (-0.5,
// 0.5) gets t = (0, 0) and so the picture's first texel; the lower right corner gets (1, 1).
const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iUv;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec2 t = vec2(aPosition.x + 0.5, 0.5 - aPosition.y);
    vUv = mix(iUv.xy, iUv.zw, t);
    vColor = iColor;
    gl_Position = uViewProjection * iModel * vec4(aPosition, 1.0);
}
)";

// The texture is multiplied by the instance colour, so a white texture yields the plain colour.
// Pixels with almost no alpha are dropped before blending.
const char* kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    if (c.a < 0.01) discard;
    oColor = c;
}
)";

// Used when the walk finds no enabled light. It is not of unit length; DrawMeshes normalizes
// whichever direction is in use.
constexpr glm::vec3 kDefaultLightDirection{0.3f, -1.0f, 0.5f};
constexpr glm::vec3 kAmbient{0.34f, 0.34f, 0.38f};
constexpr float kDiffuseScale = 0.75f;  // leaves headroom so lit surfaces keep their colour
constexpr glm::vec4 kBackground{0.55f, 0.74f, 0.86f, 1.0f};
constexpr float kIKMarkerSize = 0.15f;
constexpr glm::vec4 kIKMarkerColor{0.95f, 0.95f, 0.9f, 1.0f};

// Expects width * height * 4 bytes, tightly packed, and hands the new texture name to the caller,
// who has to delete it. The texture is left bound.
unsigned MakeTexture(int width, int height, const unsigned char* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // No mipmaps are uploaded, and OpenGL's default minifying filter needs them: without this line
    // the texture would be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering from mixing in texels of the opposite edge along a sprite's
    // border.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return id;
}

// Per-instance attributes: a matrix in four columns at 2..5, the colour at 6, then `extra` vec4s.
void InstanceAttributes(GLsizei stride, int extra) {
    // The pointers are recorded in the bound vertex array and refer to the buffer bound to
    // GL_ARRAY_BUFFER at this moment, so the caller binds both first. A mat4 attribute takes four
    // locations, one per column: column 3 goes to location 5 at byte 48. Divisor 1 advances an
    // attribute once per instance instead of once per vertex.
    for (int c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(2 + c);
        glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(glm::vec4) * c));
        glVertexAttribDivisor(2 + c, 1);
    }
    // The <= is intended: i = 0 is the colour at byte 64, and further turns are the extras. With
    // extra = 1 the texture rectangle lands at location 7, byte 80. The instance structs must keep
    // this order of matrix, colour, rest.
    for (int i = 0; i <= extra; ++i) {
        glEnableVertexAttribArray(6 + i);
        glVertexAttribPointer(6 + i, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(glm::vec4) * (4 + i)));
        glVertexAttribDivisor(6 + i, 1);
    }
}

// The result indexes _meshes and _meshInstances. A value outside the listed cases falls through to
// the box.
PrimitiveShape ShapeOf(engine::PrimitiveType type) {
    switch (type) {
    case engine::PrimitiveType::Sphere: return PrimitiveShape::Sphere;
    case engine::PrimitiveType::Capsule: return PrimitiveShape::Capsule;
    case engine::PrimitiveType::Cylinder: return PrimitiveShape::Cylinder;
    case engine::PrimitiveType::Cube: return PrimitiveShape::Box;
    case engine::PrimitiveType::Plane: return PrimitiveShape::Plane;
    case engine::PrimitiveType::Quad: return PrimitiveShape::Quad;
    }
    return PrimitiveShape::Box;
}

// A renderer's colour: its slot-0 material as it stands (its own copy once it has one).
glm::vec4 ColorOf(const engine::Renderer& renderer) {
    // A renderer without a material is drawn white.
    const engine::Material* m = renderer.sharedMaterial();
    return m ? m->color : glm::vec4(1.0f);
}

}  // namespace

// The view matrix is the inverse of the camera's position and rotation; its scale is left out, so
// scaling a camera object does not distort the picture. The LH_NO variants look along +Z and map
// depth to -1..1, the range OpenGL clips to by default.
glm::mat4 SceneRenderer::ViewProjection(const engine::Camera& camera) {
    const engine::Transform& t = camera.transform();
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    const glm::mat4 view = glm::inverse(pose);
    const float aspect = camera.aspect();
    glm::mat4 projection;
    if (camera.orthographic) {
        // orthographicSize is half the visible height: a size of 5 at an aspect of 2 shows 10
        // units vertically and 20 horizontally.
        const float h = camera.orthographicSize, w = h * aspect;
        projection = glm::orthoLH_NO(-w, w, -h, h, camera.nearClipPlane, camera.farClipPlane);
    } else {
        projection = glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClipPlane, camera.farClipPlane);
    }
    return projection * view;
}

// Builds every GPU resource before the engine learns of this system. The programs, buffers and
// textures belong to this object and are released in its destructor.
SceneRenderer::SceneRenderer(engine::Engine& engine, Window& window) : _engine(engine), _window(window) {
    _litProgram = std::make_unique<GlProgram>(kLitVertex, kLitFragment, "lit mesh");
    _quadProgram = std::make_unique<GlProgram>(kQuadVertex, kQuadFragment, "sprite quad");
    // One white texel stands in wherever a quad has no picture, so plain and textured quads go
    // through the same program and batches.
    const unsigned char white[4] = {255, 255, 255, 255};
    _white = MakeTexture(1, 1, white);
    BuildMeshes();
    LoadSprites();
    // Both callbacks capture this, so the renderer must stay at its address for as long as
    // _interface exists. A missing sprite, or one without a loaded picture, resolves to the white
    // texture. The texture name travels inside ImTextureID as an integer, as ImGui's OpenGL
    // backend expects.
    _interface = std::make_unique<InterfaceRenderer>([this](float size) { return _window.FontFor(size); },
                                                     [this](const engine::Sprite* sprite) {
                                                         const Texture* t = sprite ? TextureOf(*sprite) : nullptr;
                                                         return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(t ? t->id : _white));
                                                     });
    // Attached last: StepFrame relies on everything above, and an exception thrown earlier leaves
    // the engine with no pointer to a half-built object.
    _engine.AttachSystem(engine::FramePhase::Draw, this);
}

SceneRenderer::~SceneRenderer() {
    // Detached first, so the engine holds no pointer to this system while its resources go. The
    // deletions below need the OpenGL context, so the window has to outlive the renderer.
    _engine.DetachSystem(this);
    for (auto& [name, texture] : _textures) glDeleteTextures(1, &texture.id);
    glDeleteTextures(1, &_white);
    for (const PaintTexture& t : _paintTextures) glDeleteTextures(1, &t.id);
    auto free = [](GpuMesh& m) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    };
    for (GpuMesh& m : _meshes) free(m);
    free(_quad);
    glDeleteBuffers(1, &_meshInstanceBuffer);
    glDeleteBuffers(1, &_quadInstanceBuffer);
}

void SceneRenderer::LoadSprites() {
    // Without content there is nothing to load, and sprites are then drawn as plain coloured
    // quads.
    const engine::Content* content = _engine.content();
    if (!content) return;
    for (engine::Sprite* sprite : content->AssetsOfType<engine::Sprite>()) {
        // A sprite without a file gets no entry in _textures; TextureOf returns null for it and
        // the callers use the white texture.
        if (sprite->file.empty()) continue;
        const std::string path = (content->directory() / "sprites" / sprite->file).string();
        int w = 0, h = 0, channels = 0;
        // The last argument makes stb_image deliver four channels whatever the file holds, which
        // is the layout MakeTexture uploads. A grey or RGB picture comes out opaque.
        unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
        // One unreadable picture stops the renderer's construction, with the path in the error,
        // rather than showing up later as a blank sprite.
        if (!pixels) throw engine::ContentError(path, "", std::string("cannot read the sprite's picture (") + stbi_failure_reason() + ")");
        _textures[sprite->name()] = Texture{MakeTexture(w, h, pixels), w, h};
        stbi_image_free(pixels);
    }
}

// Creates the static geometry and one vertex array per shape. The two instance buffers are
// generated first because the vertex arrays record their names; afterwards the draw methods refill
// those buffers without touching the attribute setup again.
void SceneRenderer::BuildMeshes() {
    glGenBuffers(1, &_meshInstanceBuffer);
    glGenBuffers(1, &_quadInstanceBuffer);
    auto upload = [](GpuMesh& gpu, const MeshData& data, unsigned instanceBuffer, GLsizei stride, int extra) {
        glGenVertexArrays(1, &gpu.vao);
        glBindVertexArray(gpu.vao);
        std::vector<float> interleaved;
        // Six floats per vertex, position then normal, which gives the stride and the offset of
        // the normal below. Each position needs a normal at the same index.
        interleaved.reserve(data.positions.size() * 6);
        for (size_t i = 0; i < data.positions.size(); ++i) {
            const glm::vec3 &p = data.positions[i], &n = data.normals[i];
            interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
        }
        glGenBuffers(1, &gpu.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
        glGenBuffers(1, &gpu.indices);
        // The index buffer binding is part of the vertex array's state, so it has to be made while
        // gpu.vao is bound. The 32-bit indices match the GL_UNSIGNED_INT of the draw calls.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)), data.indices.data(), GL_STATIC_DRAW);
        gpu.indexCount = static_cast<int>(data.indices.size());
        // The instance buffer replaces the vertex buffer as the source for the attributes that
        // follow. Attributes 0 and 1 keep the vertex buffer, since each pointer remembers the
        // buffer bound when it was set.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        InstanceAttributes(stride, extra);
        // Unbound so that a later index buffer binding cannot change this vertex array.
        glBindVertexArray(0);
    };
    // The mesh shapes share one instance buffer, which works because DrawMeshes fills it and draws
    // one shape at a time. A shape's enum value is its index in _meshes.
    for (size_t s = 0; s < static_cast<size_t>(PrimitiveShape::Count); ++s)
        upload(_meshes[s], MakePrimitive(static_cast<PrimitiveShape>(s)), _meshInstanceBuffer, sizeof(MeshInstance), 0);
    // The sprite quad faces a camera looking along +Z, its picture upright with +X to the right.
    MeshData quad;
    // The +-0.5 corners are what the quad vertex shader assumes when it derives texture
    // coordinates, so the size must not change here alone. The two triangles share the diagonal
    // from corner 0 to corner 2.
    quad.positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    quad.normals.assign(4, glm::vec3(0, 0, -1));
    quad.indices = {0, 1, 2, 0, 2, 3};
    upload(_quad, quad, _quadInstanceBuffer, sizeof(QuadInstance), 1);
}

// Null means there is no picture to draw with: the sprite names no file, or LoadSprites stored
// nothing under its name.
const SceneRenderer::Texture* SceneRenderer::TextureOf(const engine::Sprite& sprite) const {
    if (sprite.file.empty()) return nullptr;
    auto it = _textures.find(sprite.name());
    return it == _textures.end() ? nullptr : &it->second;
}

// Keeps one texture per surface, found by the surface's identity. A surface met for the first time
// is uploaded whole, later only its changed rows are, and an unchanged one costs just the lookup.
// The texture keeps the size it was created with, so the surface's size has to stay the same.
unsigned SceneRenderer::PaintTextureOf(engine::PaintSurface& surface) {
    auto it = std::find_if(_paintTextures.begin(), _paintTextures.end(),
                           [&](const PaintTexture& t) { return t.surface.Get() == &surface; });
    const int w = surface.textureWidth(), h = surface.textureHeight();
    const auto* texels = reinterpret_cast<const unsigned char*>(surface.Texels().data());
    if (it == _paintTextures.end()) {
        _paintTextures.push_back({engine::Ref<engine::PaintSurface>(&surface), MakeTexture(w, h, texels)});
        surface.MarkUploaded();
        return _paintTextures.back().id;
    }
    if (surface.dirtyRowEnd() > surface.dirtyRowFirst()) {
        // dirtyRowEnd is exclusive. For a surface 64 texels wide with dirty rows 10 up to 13,
        // three rows are sent, read from byte 10 * 64 * 4 = 2560 of the texels.
        const int first = surface.dirtyRowFirst();
        glBindTexture(GL_TEXTURE_2D, it->id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, w, surface.dirtyRowEnd() - first, GL_RGBA, GL_UNSIGNED_BYTE,
                        texels + static_cast<size_t>(first) * static_cast<size_t>(w) * 4);
        // OpenGL has copied the rows by the time glTexSubImage2D returns, so the surface can be
        // marked at once.
        surface.MarkUploaded();
    }
    return it->id;
}

// Quads keep the order in which they are added, because blending depends on it. Textures A, A, B,
// A therefore make three batches, not two: A with two quads, B with one, A with one.
void SceneRenderer::AddQuad(unsigned texture, const glm::mat4& model, const glm::vec4& color, const glm::vec4& uv) {
    // Consecutive quads of one texture share a batch; batches keep their storage between frames.
    if (_quadBatchCount == 0 || _quadBatches[_quadBatchCount - 1].texture != texture) {
        // _quadBatchCount says how many batches this frame uses; the vector may hold more from a
        // busier frame. It grows only when those are used up, and clear() keeps a reused batch's
        // capacity.
        if (_quadBatchCount == _quadBatches.size()) _quadBatches.emplace_back();
        QuadBatch& b = _quadBatches[_quadBatchCount++];
        b.texture = texture;
        b.quads.clear();
    }
    _quadBatches[_quadBatchCount - 1].quads.push_back({model, color, uv});
}

// Adds what one object shows, then does the same for its children. An inactive object ends the
// walk for its whole subtree. The camera's axes are passed along for the particles, which have to
// face it.
void SceneRenderer::Collect(engine::GameObject& object, const glm::vec3& cameraPosition, const glm::vec3& cameraUp,
                            const glm::vec3& cameraRight) {
    if (!object.activeInHierarchy()) return;
    // Layer n is tested against bit n of the mask: layer 5 tests the value 32. The & 31 keeps the
    // shift within the width of an int.
    const bool visible = (_cullingMask & (1 << (object.layer & 31))) != 0;
    for (const auto& component : object.components()) {
        engine::Component* c = component.get();
        // A hidden layer skips this object's components, its light included, but not its children,
        // which are tested by their own layers.
        if (!visible) break;
        if (auto* mesh = dynamic_cast<const engine::MeshRenderer*>(c)) {
            const auto* filter = object.GetComponent<engine::MeshFilter>();
            const engine::Mesh* shape = filter ? filter->sharedMesh.Get() : nullptr;
            if (!mesh->enabled() || !shape) continue;
            auto* paint = object.GetComponent<engine::PaintSurface>();
            // Paint is shown on flat shapes only, where a single quad can stand in for the mesh.
            // Such a quad goes through the sprite program and is therefore unlit; on other shapes
            // the surface is passed over and the mesh is drawn as usual.
            const bool flat = shape->primitive == engine::PrimitiveType::Quad || shape->primitive == engine::PrimitiveType::Plane;
            if (paint && paint->enabled() && flat) {
                // The sprite quad's x and y onto the mesh's own span (a plane: 10 m in x and z);
                // texel row 0 lies at the mesh's -y (-z) edge.
                glm::mat4 model = object.transform().localToWorldMatrix();
                // The columns send the quad's x to the plane's x, its y to the plane's z and its
                // normal axis to y. The corner (0.5, 0.5, 0) becomes (5, 0, 5).
                if (shape->primitive == engine::PrimitiveType::Plane)
                    model = model * glm::mat4(glm::vec4(10, 0, 0, 0), glm::vec4(0, 0, 10, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 0, 1));
                // The rectangle runs from v = 1 to v = 0, the reverse of a sprite's. At y = -0.5
                // the shader's t.y is 1, which picks v = 0, the first texel row.
                AddQuad(PaintTextureOf(*paint), model, ColorOf(*mesh), glm::vec4(0, 1, 1, 0));
                continue;
            }
            _meshInstances[static_cast<size_t>(ShapeOf(shape->primitive))].push_back({object.transform().localToWorldMatrix(), ColorOf(*mesh)});
        } else if (auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(c)) {
            // A skinned mesh is drawn as its rigid primitive with the object's own matrix; no
            // bones are applied.
            const engine::Mesh* shape = skinned->sharedMesh();
            if (!skinned->enabled() || !shape) continue;
            _meshInstances[static_cast<size_t>(ShapeOf(shape->primitive))].push_back({object.transform().localToWorldMatrix(), ColorOf(*skinned)});
        } else if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(c)) {
            const engine::Sprite* picture = sprite->sprite.Get();
            if (!sprite->enabled() || !picture) continue;
            const Texture* texture = TextureOf(*picture);
            // A unit of world size per 100 pixels of the picture, as sprites usually import.
            const glm::vec2 size = texture ? glm::vec2(texture->width, texture->height) / 100.0f : glm::vec2(1.0f);
            const glm::mat4 model = object.transform().localToWorldMatrix() * glm::scale(glm::mat4(1.0f), glm::vec3(size, 1.0f));
            AddQuad(texture ? texture->id : _white, model, sprite->color * picture->color, glm::vec4(0, 0, 1, 1));
        } else if (auto* animator = dynamic_cast<const engine::Animator*>(c)) {
            if (!animator->isActiveAndEnabled()) continue;
            // Limb goals the pass set: small markers where the limbs reach (no skeletons to bend).
            for (int g = 0; g < engine::kAvatarIKGoalCount; ++g) {
                const auto goal = static_cast<engine::AvatarIKGoal>(g);
                // Clamped so the marker stays between the rest position and the goal. A weight of
                // 0.5 puts it halfway, and at 0 no marker is drawn.
                const float weight = std::clamp(animator->GetIKPositionWeight(goal), 0.0f, 1.0f);
                if (weight <= 0.0f) continue;
                const glm::vec3 at = glm::mix(animator->RestPosition(goal), animator->GetIKPosition(goal), weight);
                // Built from the goal's position alone, so the object's rotation and scale do not
                // affect the marker.
                const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), at), glm::vec3(kIKMarkerSize));
                _meshInstances[static_cast<size_t>(PrimitiveShape::Sphere)].push_back({model, kIKMarkerColor});
            }
        } else if (auto* light = dynamic_cast<const engine::Light*>(c)) {
            // The first enabled light in walk order lights the whole frame; later ones are
            // ignored. StepFrame clears the flag before the walk.
            if (_lightFound || !light->enabled()) continue;
            _lightFound = true;
            _lightDirection = light->direction();
            _lightColor = glm::vec3(light->color) * light->intensity;
        } else if (auto* particles = dynamic_cast<const engine::ParticleSystem*>(component.get())) {
            if (!particles->isPlaying()) continue;
            // Billboards on a fountain that repeats each cycle: a pure function of game time,
            // so drawing keeps no state of its own.
            constexpr int kCount = 12;
            // The lower bound keeps the division below away from zero.
            const float duration = std::max(particles->main().duration, 0.1f);
            const glm::vec3 origin = object.transform().position();
            // Kept in double so that the fraction taken by fmod stays fine-grained after a long
            // run, when a float would make the motion jerky.
            const double now = engine::Time::time();
            for (int i = 0; i < kCount; ++i) {
                // Each particle starts a twelfth of a cycle after its neighbour. With a duration
                // of 2 at time 3, particle 3 has 1.5 + 0.25 = 1.75, hence a phase of 0.75.
                const float phase = static_cast<float>(std::fmod(now / duration + static_cast<double>(i) / kCount, 1.0));
                const float angle = 2.399963f * static_cast<float>(i);  // golden angle spreads them
                const glm::vec3 velocity(std::cos(angle) * 0.8f, 2.5f, std::sin(angle) * 0.8f);
                // The flight covers at most 1.2 seconds of motion, however long the cycle is; a
                // longer duration plays the same arc more slowly. At its end a particle is 2.5 *
                // 1.2 - 4.9 * 1.44, about 4.06 units, below the origin.
                const float t = phase * std::min(duration, 1.2f);
                const glm::vec3 p = origin + velocity * t + glm::vec3(0, -4.9f * t * t, 0);
                const float size = 0.12f * (1.0f - phase * 0.5f);
                // The camera's right and up as the first two columns turn the quad towards the
                // view. The third column only completes the matrix, since the quad's corners have
                // z = 0.
                glm::mat4 model(glm::vec4(cameraRight * size, 0), glm::vec4(cameraUp * size, 0),
                                glm::vec4(glm::normalize(p - cameraPosition), 0), glm::vec4(p, 1));
                // The alpha falls from 1 to 0 over the phase while the size halves, so a particle
                // has faded out when it jumps back to the start.
                AddQuad(_white, model, glm::vec4(1.0f, 0.9f, 0.4f, 1.0f - phase), glm::vec4(0, 0, 1, 1));
            }
        }
    }
    // Runs for hidden layers too. Children follow their parent's components, so their quads blend
    // over the parent's.
    for (engine::Transform* child : object.transform().children()) Collect(child->gameObject(), cameraPosition, cameraUp, cameraRight);
}

void SceneRenderer::StepFrame(const engine::TimeState&) {
    _stats = {};
    // clear() keeps the capacity, so a steady scene stops allocating after the first frames.
    for (auto& list : _meshInstances) list.clear();
    // Textures of destroyed surfaces go.
    std::erase_if(_paintTextures, [](const PaintTexture& t) {
        // The reference reads null once its surface is destroyed, which makes this the moment to
        // free the texture. The predicate may delete because it runs exactly once per entry.
        if (t.surface.Get()) return false;
        glDeleteTextures(1, &t.id);
        return true;
    });
    // Resetting the count is enough; AddQuad empties a batch when it takes it into use again.
    _quadBatchCount = 0;

    // Read anew each frame, so a resized window needs no further notice here.
    const int width = _window.pixelWidth(), height = _window.pixelHeight();
    glViewport(0, 0, width, height);
    glClearColor(kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    // glClear obeys the depth mask, so this relies on DrawQuads having switched depth writes back
    // on.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const engine::Camera* camera = engine::Camera::main();
    const glm::mat4 viewProjection = camera ? ViewProjection(*camera) : glm::mat4(1.0f);
    if (camera) {
        const engine::Transform& ct = camera->transform();
        _cullingMask = camera->cullingMask;
        // The defaults have to be in place before the walk, as Collect overwrites them only when
        // it meets an enabled light.
        _lightFound = false;
        _lightDirection = kDefaultLightDirection;
        _lightColor = glm::vec3(1.0f);
        engine::SceneManager& scenes = _engine.scenes();
        // The loaded scenes and the objects that survive loads.
        for (int s = 0; s <= scenes.sceneCount(); ++s) {
            // The turn past the last index stands for the survivor scene: with two scenes, s = 0
            // and 1 are looked up and s = 2 takes the survivors. That scene skips the isLoaded
            // test.
            const engine::Scene& scene = s < scenes.sceneCount() ? scenes.GetSceneAt(s) : scenes.survivorScene();
            if (s < scenes.sceneCount() && !scene.isLoaded()) continue;
            for (engine::GameObject* root : scene.GetRootGameObjects()) Collect(*root, ct.position(), ct.up(), ct.right());
        }
        // Meshes come first because they write the depth that the quads are tested against.
        DrawMeshes(viewProjection);
        DrawQuads(viewProjection);
    }
    // Runs without a camera as well, so the interface still appears over the cleared background.
    DrawInterface(viewProjection, camera != nullptr);
}

void SceneRenderer::DrawMeshes(const glm::mat4& viewProjection) {
    // The state is set in full here, since the quad and interface passes change it.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Planes and quads have no back faces, so culling would make them vanish from behind. Negative
    // scales, which reverse the winding, are covered as well.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(_litProgram->id());
    glUniformMatrix4fv(_litProgram->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    const glm::vec3 light = glm::normalize(_lightDirection);
    glUniform3fv(_litProgram->Uniform("uLightDirection"), 1, glm::value_ptr(light));
    const glm::vec3 lightColor = _lightColor * kDiffuseScale;
    glUniform3fv(_litProgram->Uniform("uLightColor"), 1, glm::value_ptr(lightColor));
    glUniform3fv(_litProgram->Uniform("uAmbient"), 1, glm::value_ptr(kAmbient));
    // The array buffer binding is not part of a vertex array, so it holds while the loop switches
    // between shapes.
    glBindBuffer(GL_ARRAY_BUFFER, _meshInstanceBuffer);
    for (size_t s = 0; s < static_cast<size_t>(PrimitiveShape::Count); ++s) {
        const auto& list = _meshInstances[s];
        if (list.empty()) continue;
        // Replaces the buffer's whole contents with this shape's instances. Draws already issued
        // keep the data they were given, so one buffer serves the shapes in turn.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size() * sizeof(MeshInstance)), list.data(), GL_STREAM_DRAW);
        glBindVertexArray(_meshes[s].vao);
        glDrawElementsInstanced(GL_TRIANGLES, _meshes[s].indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(list.size()));
        _stats.meshes += list.size();
    }
    glBindVertexArray(0);
}

void SceneRenderer::DrawQuads(const glm::mat4& viewProjection) {
    if (_quadBatchCount == 0) return;
    glEnable(GL_DEPTH_TEST);
    // Quads are hidden by nearer meshes but do not hide each other: they blend in the order
    // collected, with no sorting by distance.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_quadProgram->id());
    glUniformMatrix4fv(_quadProgram->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(_quadProgram->Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_quad.vao);
    glBindBuffer(GL_ARRAY_BUFFER, _quadInstanceBuffer);
    for (size_t b = 0; b < _quadBatchCount; ++b) {
        const QuadBatch& batch = _quadBatches[b];
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.quads.size() * sizeof(QuadInstance)), batch.quads.data(), GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, _quad.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(batch.quads.size()));
        _stats.quads += batch.quads.size();
    }
    glBindVertexArray(0);
    // Depth writes must be on again before the next frame's glClear, or the old depth would stay.
    glDepthMask(GL_TRUE);
}

void SceneRenderer::DrawInterface(const glm::mat4& viewProjection, bool camera) {
    // The backends go before ImGui::NewFrame, which works with the display size and input they
    // supply.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    InterfaceRenderer::View view;
    view.screen = glm::vec2(static_cast<float>(_window.pixelWidth()), static_cast<float>(_window.pixelHeight()));
    // The lower bound rules out a scale of zero.
    view.pixelsPerUnit = std::max(ImGui::GetIO().DisplayFramebufferScale.y, 1e-3f);
    // Null tells the interface renderer that there is no camera. Otherwise the pointer refers to
    // the caller's matrix, which lives through this call.
    view.viewProjection = camera ? &viewProjection : nullptr;
    // The background list lies behind ImGui's own windows.
    _interface->Draw(*ImGui::GetBackgroundDrawList(), _engine.eventSystem(), view);
    _stats.interfaceElements = _interface->elements();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace frontend
