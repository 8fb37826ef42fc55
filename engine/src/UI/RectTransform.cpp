/*
 * Turns anchors, pivot, anchoredPosition and sizeDelta into rectangles. ComputeFrame climbs the
 * parents until it meets a root canvas or runs out of RectTransforms, and ChildFrame then works
 * out one level at a time on the way back. In a frame, local is the rectangle measured from the
 * pivot, origin is the pivot's place in the world and scale is what has accumulated so far. Frames
 * are not stored, so each call walks the ancestors again and sees their current values.
 */
#include "engine/UI/RectTransform.h"

#include <typeinfo>

#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ScreenSize.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/Text.h"

namespace engine {

namespace {
Rect RectOf(glm::vec2 min, glm::vec2 size) { return Rect(min.x, min.y, size.x, size.y); }

}  // namespace

// A negative scale swaps the corners, so the lower and upper ones are sorted out again to keep the
// size from going negative.
Rect RectTransform::Frame::World() const {
    const glm::vec2 a = origin + scale * local.position();
    const glm::vec2 b = origin + scale * (local.position() + local.size());
    const glm::vec2 lo = glm::min(a, b);
    return RectOf(lo, glm::max(a, b) - lo);
}

RectTransform* RectTransform::Of(const GameObject& go) {
    // Walks of the interface ask this for every element: compare type identities by address (one
    // type_info per type in our statically linked program) rather than by name, and skip the
    // Transform, which every object has first.
    const auto& components = go.components();
    // The match is on the exact type, so a class derived from RectTransform would not be found.
    for (size_t i = 1; i < components.size(); ++i)
        if (&typeid(*components[i]) == &typeid(RectTransform)) return static_cast<RectTransform*>(components[i].get());
    return nullptr;
}

// A disabled component reads as absent here, as in the three lookups below, so callers need just a
// null check.
LayoutGroup* RectTransform::layoutGroup() const { return _layout && _layout->isActiveAndEnabled() ? _layout : nullptr; }
LayoutElement* RectTransform::layoutElement() const {
    return _element && _element->isActiveAndEnabled() ? _element : nullptr;
}
ContentSizeFitter* RectTransform::contentSizeFitter() const {
    return _fitter && _fitter->isActiveAndEnabled() ? _fitter : nullptr;
}
Text* RectTransform::text() const { return _text && _text->isActiveAndEnabled() ? _text : nullptr; }

// In a parent 400 wide, anchors at 0.25 and 0.75 with sizeDelta -20 give 200 - 20 = 180.
glm::vec2 RectTransform::SizeIn(glm::vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? Of(parent->gameObject()) : nullptr;
}

// Keeps overwriting the result while climbing, so the outermost canvas wins over nested ones.
Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (const RectTransform* r = this; r; r = r->parentRect())
        if (r->_canvas) found = r->_canvas;
    return found;
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    RectTransform* parent = parentRect();
    const bool rootCanvas = _canvas && _canvas->isRootCanvas();
    // A root canvas skips this even if it has a parent: its frame comes from the screen or its own
    // sizeDelta.
    if (parent && !rootCanvas) return ChildFrame(parent->ComputeFrame());
    Frame f;
    const glm::vec2 screen = detail::UiScreenSize();
    if (!rootCanvas) {
        // Outside any canvas: the screen is the parent.
        Frame screenFrame;
        screenFrame.local = RectOf(glm::vec2(0.0f), screen);
        return ChildFrame(screenFrame);
    }
    if (_canvas->renderMode == RenderMode::WorldSpace) {
        f.local = RectOf(-pivot * sizeDelta, sizeDelta);
        return f;
    }
    // A screen canvas spans the screen.
    const float factor = _canvas->scaleFactor();
    // On a 1920x1080 screen with factor 2 the canvas is 960x540 units. With a centred pivot, local
    // starts at (-480, -270) and origin is (960, 540), so World() covers exactly the screen.
    const glm::vec2 size = screen / factor;
    f.local = RectOf(-pivot * size, size);
    f.scale = glm::vec2(factor);
    f.origin = pivot * screen;
    return f;
}

RectTransform::Frame RectTransform::ChildFrame(const Frame& parent) const {
    const Rect& pr = parent.local;
    const glm::vec2 aMin = pr.position() + anchorMin * pr.size();
    const glm::vec2 aMax = pr.position() + anchorMax * pr.size();
    const glm::vec2 size = (aMax - aMin) + sizeDelta;
    // The pivot point is found between the two anchors in proportion to the pivot, then moved by
    // anchoredPosition.
    const glm::vec2 pivotInParent = aMin + (aMax - aMin) * pivot + anchoredPosition;
    const glm::vec3& s = transform().localScale();
    Frame f;
    // The position is scaled by the parent alone. The element's own localScale enters only the
    // next line, so it grows or shrinks the element around its pivot without moving it.
    f.origin = parent.origin + parent.scale * pivotInParent;
    f.scale = parent.scale * glm::vec2(s.x, s.y);
    f.local = RectOf(-pivot * size, size);
    return f;
}

void RectTransform::SetPosition(glm::vec2 world) {
    const glm::vec2 now = position();
    RectTransform* parent = parentRect();
    const glm::vec2 scale = parent ? parent->ComputeFrame().scale : glm::vec2(1.0f);
    // A parent scaled to zero leaves the element where it is, since no offset could be computed.
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    // anchoredPosition is in the parent's units: a world move of 30 under scale 2 adds 15.
    anchoredPosition += (world - now) / scale;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const auto a = static_cast<glm::length_t>(axis);
    RectTransform* parent = parentRect();
    const float parentSize = parent ? parent->rect().size()[a] : 0.0f;
    // Solves SizeIn for a single axis, leaving the anchors alone. Without a parent rectangle the
    // parent counts as zero, and sizeDelta becomes the size itself.
    sizeDelta[a] = size - parentSize * (anchorMax[a] - anchorMin[a]);
}

void RectTransform::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("pivot", pivot);
    v.Field("anchoredPosition", anchoredPosition);
    v.Field("sizeDelta", sizeDelta);
}

}  // namespace engine
