/*
 * Draws the interface's canvases, back to front, into an ImGui draw list. Draw gathers the active
 * root canvases and sorts them, DrawCanvas prepares the mapping and font scale for one, and Walk
 * descends its tree, drawing a node before its children. Screen canvases are mapped to draw-list
 * units straight away; world canvases are drawn in their own plane and their new vertices are then
 * projected through the camera. The font scale is shared state, set before each walk because the
 * text font lookup reads it.
 */
#include "frontend/InterfaceRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/Text.h"

namespace frontend {

namespace {

ImU32 ToColor(const glm::vec4& c) {
    auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// While a world canvas is drawn in its own plane, ImGui must not cull what lies outside the
// screen's rectangle: its coordinates are not the screen's yet.
constexpr float kUnclipped = 1e7f;

}  // namespace

// How a rectangle of the canvas (y up) lands on the draw list (y down): on the screen's pixels,
// or in the canvas's own plane (then carried through the camera).
struct InterfaceRenderer::Place {
    bool world = false;
    float height = 0;  // the screen's, in draw-list units
    float unitsPerPixel = 1;

    // On a screen 1080 pixels high with two pixels per unit, height is 540 and y 1080 lands at 0,
    // the top. In a world canvas y is just negated, and DrawCanvas negates it back before
    // projecting.
    ImVec2 Map(float x, float y) const {
        if (world) return {x, -y};
        return {x * unitsPerPixel, height - y * unitsPerPixel};
    }
    // Draw-list units per unit of an element whose frame has that scale.
    float Scale(const engine::RectTransform::Frame& frame) const {
        return std::abs(frame.scale.y) * (world ? 1.0f : unitsPerPixel);
    }
};

// Both lambdas capture this, so a copied or moved renderer would still call into the old object.
InterfaceRenderer::InterfaceRenderer(FontLookup fonts, TextureLookup textures)
    : _fonts(std::move(fonts)), _textures(std::move(textures)) {
    _inline = [this](std::string_view name, ImTextureID& texture, ImU32& tint) {
        const engine::Sprite* sprite = engine::Sprite::Find(name);
        if (!sprite) return false;
        texture = _textures(sprite);
        tint = ToColor(sprite->color);
        return true;
    };
    // Layout sizes are in draw-list or canvas units, while the font is chosen by its size in
    // pixels: size 20 at a scale of 2 asks for 40.
    _textFonts = [this](float size) { return _fonts(size * _fontScale); };
    _order.reserve(32);
}

void InterfaceRenderer::Draw(ImDrawList& list, const engine::EventSystem& events, const View& view) {
    _elements = 0;
    _order.clear();
    for (engine::Canvas* c : events.canvases())
        if (c->isActiveAndEnabled() && c->rectTransform() && c->isRootCanvas()) _order.push_back(c);
    // A total order (enable serials differ), so an unstable sort is exact; stable_sort would allocate.
    std::sort(_order.begin(), _order.end(), [](const engine::Canvas* a, const engine::Canvas* b) { return b->DrawsAbove(*a); });
    for (engine::Canvas* c : _order) DrawCanvas(list, *c, view);
}

void InterfaceRenderer::DrawCanvas(ImDrawList& list, engine::Canvas& canvas, const View& view) {
    engine::RectTransform& root = *canvas.rectTransform();
    const engine::RectTransform::Frame frame = root.ComputeFrame();
    Place place;
    place.unitsPerPixel = 1.0f / view.pixelsPerUnit;
    place.height = view.screen.y * place.unitsPerPixel;
    if (canvas.renderMode != engine::RenderMode::WorldSpace) {
        _fontScale = view.pixelsPerUnit;
        Walk(list, root, frame, 1.0f, place);
        return;
    }
    // Without a camera a world canvas has nowhere to land and is skipped.
    if (!view.viewProjection) return;
    place.world = true;
    const glm::mat4 toClip = *view.viewProjection * canvas.transform().localToWorldMatrix();
    auto toPixels = [&](glm::vec4 clip) {
        // The floor on w avoids a division by zero: children may reach beyond the root's
        // rectangle, whose corners alone are tested below.
        const glm::vec2 ndc = glm::vec2(clip) / std::max(clip.w, 1e-5f);
        return glm::vec2((ndc.x * 0.5f + 0.5f) * view.screen.x, (0.5f - ndc.y * 0.5f) * view.screen.y);
    };
    // A board partly behind the camera or wholly off the screen is not drawn; text takes the font
    // nearest its size on the screen.
    const engine::Rect r = frame.World();
    const glm::vec4 corners[] = {toClip * glm::vec4(r.xMin(), r.yMin(), 0, 1), toClip * glm::vec4(r.xMax(), r.yMin(), 0, 1),
                                 toClip * glm::vec4(r.xMin(), r.yMax(), 0, 1), toClip * glm::vec4(r.xMax(), r.yMax(), 0, 1)};
    int left = 0, right = 0, below = 0, above = 0;
    for (const glm::vec4& c : corners) {
        if (c.w <= 1e-4f) return;
        // A point is inside the view when x and y lie between -w and w. Corners are counted per
        // side, so a board larger than the screen, with corners beyond different sides, is still
        // drawn.
        left += c.x < -c.w, right += c.x > c.w, below += c.y < -c.w, above += c.y > c.w;
    }
    if (left == 4 || right == 4 || below == 4 || above == 4) return;  // off the screen
    const float tall = glm::distance(toPixels(corners[0]), toPixels(corners[2]));
    // Pixels per canvas unit, measured along the left edge: 200 pixels for a height of 2 gives
    // 100.
    _fontScale = r.height > 0 ? tall / r.height : 1.0f;

    // Starts at the last existing command, because ImGui reuses a command that has no elements yet
    // when the clip rectangle changes.
    const int firstCommand = std::max(list.CmdBuffer.Size - 1, 0);
    const int firstVertex = list.VtxBuffer.Size;
    list.PushClipRect(ImVec2(-kUnclipped, -kUnclipped), ImVec2(kUnclipped, kUnclipped), false);
    Walk(list, root, frame, 1.0f, place);
    list.PopClipRect();
    // Vertices from earlier canvases are already in screen positions, so the pass starts at the
    // first one this canvas added.
    for (int i = firstVertex; i < list.VtxBuffer.Size; ++i) {
        ImDrawVert& v = list.VtxBuffer[i];
        const glm::vec2 p = toPixels(toClip * glm::vec4(v.pos.x, -v.pos.y, 0.0f, 1.0f)) * place.unitsPerPixel;
        v.pos = ImVec2(p.x, p.y);
    }
    const ImVec4 screen(0, 0, view.screen.x * place.unitsPerPixel, view.screen.y * place.unitsPerPixel);
    // Replaces the huge rectangle with the real screen, now that the vertices are in screen units;
    // commands with another clip rectangle keep theirs.
    for (int i = firstCommand; i < list.CmdBuffer.Size; ++i)
        if (list.CmdBuffer[i].ClipRect.x <= -kUnclipped) list.CmdBuffer[i].ClipRect = screen;
}

void InterfaceRenderer::Walk(ImDrawList& list, engine::RectTransform& node, const engine::RectTransform::Frame& frame,
                             float alpha, const Place& place) {
    if (engine::CanvasGroup* group = node.canvasGroup(); group && group->isActiveAndEnabled())
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    const engine::Rect r = frame.World();
    // The flip of y makes the rectangle's top edge, yMax, the draw list's minimum.
    const ImVec2 min = place.Map(r.xMin(), r.yMax()), max = place.Map(r.xMax(), r.yMin());
    engine::Graphic* graphic = node.graphic();
    // Alpha 0 skips this graphic but not its children, since a group below may ignore the parent's
    // alpha.
    if (graphic && graphic->isActiveAndEnabled() && alpha > 0.0f) {
        if (const auto* image = dynamic_cast<const engine::Image*>(graphic)) {
            DrawImage(list, *image, min, max, alpha);
            ++_elements;
        } else if (const auto* raw = dynamic_cast<const engine::RawImage*>(graphic)) {
            const engine::Sprite* sprite = raw->texture.Get();
            glm::vec4 color = raw->color * raw->canvasRendererColor;
            if (sprite) color *= sprite->color;
            color.a *= alpha;
            frontend::DrawImage(list, _textures(sprite), min, max, ToColor(color), ImageFill{});
            ++_elements;
        } else if (auto* text = dynamic_cast<engine::Text*>(graphic)) {
            TextStyle style;
            style.scale = place.Scale(frame);
            style.tint = text->canvasRendererColor;
            style.alpha = alpha;
            const int a = static_cast<int>(text->alignment);
            // The alignment value counts through a three by three grid row by row: 5 gives column
            // 2 and row 1, so alignX 1 and alignY 0.5.
            style.alignX = static_cast<float>(a % 3) * 0.5f;
            style.alignY = static_cast<float>(a / 3) * 0.5f;
            _text.Draw(list, *text, min, max, style, _textFonts, _inline);
            ++_elements;
        }
    }
    // A scroll view's viewport hides what its content shows beyond it (on screen canvases).
    const bool clip = node.clipsChildren() && !place.world;
    // Pushed after the node's own graphic, so it limits the children alone; true intersects it
    // with the clip of outer nodes.
    if (clip) list.PushClipRect(min, max, true);
    for (engine::Transform* t : node.transform().children()) {
        engine::GameObject& go = t->gameObject();
        if (!go.activeInHierarchy()) continue;
        engine::RectTransform* child = engine::RectTransform::Of(go);
        if (!child) continue;  // not an interface element: nothing below it is placed
        const engine::Canvas* nested = go.GetComponent<engine::Canvas>();
        // A disabled nested canvas hides its whole subtree.
        if (nested && !nested->isActiveAndEnabled()) continue;
        Walk(list, *child, child->ChildFrame(frame), alpha, place);
    }
    if (clip) list.PopClipRect();
}

void InterfaceRenderer::DrawImage(ImDrawList& list, const engine::Image& image, ImVec2 min, ImVec2 max, float alpha) {
    const engine::Sprite* sprite = image.sprite.Get();
    glm::vec4 color = image.color * image.canvasRendererColor;
    if (sprite) color *= sprite->color;
    color.a *= alpha;
    ImageFill fill;
    if (image.type == engine::ImageType::Filled) {
        // Fill methods other than horizontal and vertical are drawn as a full-circle sweep.
        fill.kind = image.fillMethod == engine::FillMethod::Horizontal ? FillKind::Horizontal
                    : image.fillMethod == engine::FillMethod::Vertical ? FillKind::Vertical
                                                                       : FillKind::Radial360;
        fill.amount = image.fillAmount;
        fill.origin = image.fillOrigin;
        fill.clockwise = image.fillClockwise;
    }
    // The qualification is needed because the member function of the same name hides the free one.
    frontend::DrawImage(list, _textures(sprite), min, max, ToColor(color), fill);
}

}  // namespace frontend
