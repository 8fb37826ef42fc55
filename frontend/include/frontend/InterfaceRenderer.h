#pragma once
// Draws the interface toolkit's canvases on a Dear ImGui draw list, as the toolkit lays them out:
// root canvases bottom to top in the toolkit's draw order (world and camera canvases under the
// overlays, then sorting layer, sorting order, enable order), each tree in hierarchy order (a
// child over its parent, a later sibling over an earlier one). Images show their sprite or flat
// colour with their fill, raw images their whole picture, labels their parsed rich text; canvas
// groups' alpha multiplies down.
// Screen canvases land on the screen's pixels; a world canvas is drawn in its own plane and each
// vertex carried through the camera onto the screen. It only reads the interface's state.
#include <cstddef>
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <imgui.h>

#include "engine/UI/RectTransform.h"
#include "frontend/InterfaceDraw.h"

namespace engine {
class Canvas;
class EventSystem;
class Image;
class Sprite;
}  // namespace engine

namespace frontend {

class InterfaceRenderer {
public:
    // The texture of a sprite (null: none) and whether it is a picture: a flat sprite or none
    // draws the white texture tinted.
    using TextureLookup = std::function<ImTextureID(const engine::Sprite* sprite)>;
    // `fonts` takes a size in draw-list units.
    InterfaceRenderer(FontLookup fonts, TextureLookup textures);

    struct View {
        glm::vec2 screen{0.0f};        // the engine's screen, pixels
        float pixelsPerUnit = 1.0f;    // screen pixels per draw-list unit (the framebuffer scale)
        const glm::mat4* viewProjection = nullptr;  // the main camera's; null: world canvases are not drawn
    };
    void Draw(ImDrawList& list, const engine::EventSystem& events, const View& view);

    // Graphics drawn by the last Draw.
    size_t elements() const { return _elements; }

private:
    struct Place;
    void DrawCanvas(ImDrawList& list, engine::Canvas& canvas, const View& view);
    void Walk(ImDrawList& list, engine::RectTransform& node, const engine::RectTransform::Frame& frame, float alpha,
              const Place& place);
    void DrawImage(ImDrawList& list, const engine::Image& image, ImVec2 min, ImVec2 max, float alpha);

    FontLookup _fonts;
    TextureLookup _textures;
    FontLookup _textFonts;  // by size in the canvas being drawn
    SpriteLookup _inline;
    RichTextLayout _text;
    std::vector<engine::Canvas*> _order;  // scratch: root canvases in draw order
    float _fontScale = 1.0f;  // screen pixels per draw-list unit of the canvas being drawn
    size_t _elements = 0;
};

}  // namespace frontend
