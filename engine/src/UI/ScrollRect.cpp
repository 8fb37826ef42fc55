/*
 * Scrolls by changing the content's anchoredPosition, and flags the viewport as clipping while the
 * component is enabled. Edges are compared as world rectangles, and the resulting shift is divided
 * by the scale of the content's parent before it is applied. Dragging moves the content and clamps
 * it at once; LateUpdate clamps again, which catches size changes that no drag caused.
 */
#include "engine/UI/ScrollRect.h"

#include "engine/FieldVisitor.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/RectTransform.h"

namespace engine {

// Without a separate viewport, the element's own rectangle serves as the window.
RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(gameObject());
}

void ScrollRect::MarkViewport(bool on) {
    if (RectTransform* v = ViewRect()) v->_clips = on;
}

// Passes the actual state, so a component that starts out disabled does not clip.
void ScrollRect::Awake() { MarkViewport(isActiveAndEnabled()); }
void ScrollRect::OnEnable() { MarkViewport(true); }
void ScrollRect::OnDisable() {
    MarkViewport(false);
    _dragging = false;
}

void ScrollRect::OnBeginDrag(PointerEventData&) { _dragging = true; }

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* c = content.Get();
    if (!c) return;
    RectTransform* parent = c->parentRect();
    const glm::vec2 scale = parent ? parent->ComputeFrame().scale : glm::vec2(1.0f);
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    // A drag of 20 pixels under a parent scale of 2 moves the content by 10 units and so keeps it
    // under the pointer.
    glm::vec2 step = data.delta / scale;
    if (!horizontal) step.x = 0.0f;
    if (!vertical) step.y = 0.0f;
    c->anchoredPosition += step;
    Clamp();
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::LateUpdate() { Clamp(); }

void ScrollRect::Clamp() {
    RectTransform* c = content.Get();
    RectTransform* view = ViewRect();
    if (!c || !view || movementType != MovementType::Clamped) return;
    // From here on the local name hides the content member, so the handle has to be resolved into
    // c beforehand.
    const Rect content = c->GetWorldRect();
    const Rect port = view->GetWorldRect();
    glm::vec2 shift{0.0f};
    // x: content wider than the port covers it; narrower rests at the left edge.
    if (content.width > port.width) {
        // With the content's left edge at 10 and the port's at 0, the shift is -10 and closes the
        // gap.
        if (content.x > port.x) shift.x = port.x - content.x;
        else if (content.xMax() < port.xMax()) shift.x = port.xMax() - content.xMax();
    } else {
        shift.x = port.x - content.x;
    }
    // y: taller covers; shorter rests at the top edge.
    if (content.height > port.height) {
        // World y grows upwards, so yMax is the top edge.
        if (content.yMax() < port.yMax()) shift.y = port.yMax() - content.yMax();
        else if (content.y > port.y) shift.y = port.y - content.y;
    } else {
        shift.y = port.yMax() - content.yMax();
    }
    // An axis that may not scroll is left alone even if its content lies outside the port.
    if (!horizontal) shift.x = 0.0f;
    if (!vertical) shift.y = 0.0f;
    if (shift == glm::vec2(0.0f)) return;
    RectTransform* parent = c->parentRect();
    const glm::vec2 scale = parent ? parent->ComputeFrame().scale : glm::vec2(1.0f);
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    c->anchoredPosition += shift / scale;
}

glm::vec2 ScrollRect::normalizedPosition() {
    RectTransform* c = content.Get();
    RectTransform* view = ViewRect();
    if (!c || !view) return glm::vec2(0.0f);
    const Rect content = c->GetWorldRect();
    const Rect port = view->GetWorldRect();
    glm::vec2 out{0.0f};
    for (int a = 0; a < 2; ++a) {
        const float room = content.size()[a] - port.size()[a];
        // 0 means the left or bottom edges meet, 1 the right or top ones. Content 500 high in a
        // port of 200 has room 300; with its bottom 150 below the port's, the result is 0.5.
        // Without room the answer is left and top, where Clamp lets small content rest.
        out[a] = room > 0.0f ? glm::clamp((port.position()[a] - content.position()[a]) / room, 0.0f, 1.0f) : (a == 1 ? 1.0f : 0.0f);
    }
    return out;
}

// Reverses normalizedPosition: value 0.5 with room 300 puts the content's lower edge 150 below the
// port's. The horizontal and vertical switches are not consulted here.
void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    RectTransform* c = content.Get();
    RectTransform* view = ViewRect();
    if (!c || !view) return;
    const Rect content = c->GetWorldRect();
    const Rect port = view->GetWorldRect();
    RectTransform* parent = c->parentRect();
    const glm::vec2 scale = parent ? parent->ComputeFrame().scale : glm::vec2(1.0f);
    for (int a = 0; a < 2; ++a) {
        const float room = content.size()[a] - port.size()[a];
        if (room <= 0.0f || scale[a] == 0.0f) continue;
        const float wantMin = port.position()[a] - glm::clamp(value[a], 0.0f, 1.0f) * room;
        c->anchoredPosition[a] += (wantMin - content.position()[a]) / scale[a];
    }
}

void ScrollRect::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("content", content);
    v.Field("viewport", viewport);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    v.Field("movementType", movementType);
}

}  // namespace engine
