#pragma once
// RectTransform: the rectangle of an interface element, placed relative to its parent's rectangle.
//
//   anchorMin, anchorMax  corners of the anchor box, as shares of the parent's rectangle
//   pivot                 the point of this rectangle (shares of its size) that the position moves
//   anchoredPosition      the pivot's offset from the pivot-weighted point of the anchor box
//   sizeDelta             the size beyond the anchor box (the size itself when the anchors meet)
//
// The chain ends at the root canvas: a screen canvas spans the screen divided by its scale
// factor; a world canvas is its own sizeDelta around its pivot. The object's Transform scale (x,
// y) scales the rectangle and everything under it about the pivot; rotations are not applied.
// World rectangles are in screen pixels (origin bottom-left) for screen canvases and in the
// canvas's own plane units for world canvases. An element outside any canvas takes the screen as
// its parent.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Rect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class GameObject;
class LayoutElement;
class LayoutGroup;
class Text;

class RectTransform final : public Component {
public:
    RectTransform() = default;

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // Where an element's local frame lands in its root's space: point p (relative to the pivot,
    // unscaled) is at origin + scale * p.
    struct Frame {
        glm::vec2 origin{0.0f};
        glm::vec2 scale{1.0f};
        Rect local;  // the rectangle relative to the pivot, unscaled
        Rect World() const;
    };

    // The rectangle relative to the pivot, in this element's own units.
    Rect rect() const { return ComputeFrame().local; }
    Rect GetWorldRect() const { return ComputeFrame().World(); }
    Frame ComputeFrame() const;
    // The frame of a child of an element whose frame is `parent`.
    Frame ChildFrame(const Frame& parent) const;
    // The pivot's place in world space, and moving it there (through anchoredPosition).
    glm::vec2 position() const { return ComputeFrame().origin; }
    void SetPosition(glm::vec2 world);

    // The size this element has inside a parent of that size.
    glm::vec2 SizeIn(glm::vec2 parentSize) const;
    // Sets the size along an axis (0 x, 1 y) whatever the anchors (through sizeDelta).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The element's RectTransform, or null (a fast look-up: the type is final).
    static RectTransform* Of(const GameObject& go);
    // The linked parts, when enabled (null otherwise).
    LayoutGroup* layoutGroup() const;
    LayoutElement* layoutElement() const;
    ContentSizeFitter* contentSizeFitter() const;
    Text* text() const;
    // The graphic and canvas group on this element (enabled or not), and whether it clips its
    // children to its rectangle (a scroll view's viewport), for the window's drawing.
    Graphic* graphic() const { return _graphic; }
    CanvasGroup* canvasGroup() const { return _group; }
    bool clipsChildren() const { return _clips; }
    RectTransform* parentRect() const;
    // The root canvas this element belongs to, or null.
    Canvas* rootCanvas() const;

    void Fields(FieldVisitor& v) override;

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class ContentSizeFitter;
    friend class EventSystem;
    friend class Graphic;
    friend class LayoutElement;
    friend class LayoutGroup;
    friend class ScrollRect;
    friend class Text;
    // Interface parts on the same object, linked by them from their first Awake until they are
    // destroyed, so walks over a canvas and layout need no component searches.
    Canvas* _canvas = nullptr;
    CanvasGroup* _group = nullptr;
    Graphic* _graphic = nullptr;
    Text* _text = nullptr;
    LayoutGroup* _layout = nullptr;
    LayoutElement* _element = nullptr;
    ContentSizeFitter* _fitter = nullptr;
    bool _clips = false;  // a scroll view's viewport: children outside it take no pointer
};

}  // namespace engine
