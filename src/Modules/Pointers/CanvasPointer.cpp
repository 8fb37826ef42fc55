/*
 * Places a pointer element on a flat canvas and turns its arrow. Both Track methods first project
 * the target with CanvasPoint, then ease the element there through LocalPosition, Follow and
 * SetLocalPosition, and turn the arrow last. A successful CanvasPoint also proves that
 * pointerPosition is set, which the later steps rely on.
 */
#include "Modules/Pointers/CanvasPointer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "engine/MathUtil.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Screen.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/UI/RectTransform.h"

ENGINE_REGISTER_COMPONENT(Modules::Pointers::CanvasPointer, "CanvasPointer");

namespace Modules::Pointers {

namespace {
// The parent's frame: a root element's parent is the screen, its pivot at the centre.
engine::RectTransform::Frame ParentFrame(const engine::RectTransform& rect) {
    if (const engine::RectTransform* parent = rect.parentRect()) return parent->ComputeFrame();
    engine::RectTransform::Frame screen;
    screen.origin = glm::vec2(engine::Screen::width(), engine::Screen::height()) * 0.5f;
    return screen;
}

// A parent scaled to zero on an axis yields 0 there instead of an infinite or undefined
// coordinate.
glm::vec2 SafeDivide(glm::vec2 v, glm::vec2 by) {
    return glm::vec2(by.x != 0.0f ? v.x / by.x : 0.0f, by.y != 0.0f ? v.y / by.y : 0.0f);
}
}  // namespace

void CanvasPointer::Fields(engine::FieldVisitor& v) {
    APointer::Fields(v);
    v.Field("pointerPosition", pointerPosition);
    v.Field("pointerDirection", pointerDirection);
    v.Field("paddingX", paddingX);
    v.Field("paddingY", paddingY);
    v.Field("elevation", elevation);
    v.Field("lerpSpeed", lerpSpeed);
}

// Writes `out` only when it returns true, so callers must leave on false before reading it.
bool CanvasPointer::CanvasPoint(const glm::vec3& aim, glm::vec2& out) {
    engine::RectTransform* rect = pointerPosition.Get();
    ViewpointSystem::ServiceViewpointHandler* rig = ViewpointHandler();
    engine::Camera* camera = rig ? rig->Camera() : nullptr;
    if (!rect || !camera) return false;
    const engine::Transform& view = camera->transform();
    const glm::vec3 O = view.position();
    const glm::vec3 d = aim - O;
    const float length = glm::length(d);
    // An aim within one metre is used as it is, which also avoids dividing by zero when it
    // coincides with the camera.
    const glm::vec3 N = length <= 1.0f ? aim : O + d / length;
    // Onto the plane one metre ahead, keeping the sideways offset from the camera's axis.
    const glm::quat rotation = view.rotation();
    const glm::vec3 local = glm::inverse(rotation) * (N - O);
    // Only the depth is replaced. A target at (3, 0, -4) in camera space, behind and to the right,
    // is first shortened to (0.6, 0, -0.8) and then becomes (0.6, 0, 1): in front of the camera
    // and still on the right.
    const glm::vec3 onPlane = O + rotation * glm::vec3(local.x, local.y, 1.0f);
    const glm::vec2 screen(camera->WorldToScreenPoint(onPlane));
    const engine::RectTransform::Frame parent = ParentFrame(*rect);
    out = SafeDivide(screen - parent.origin, parent.scale);
    return true;
}

glm::vec2 CanvasPointer::LocalPosition() const {
    const engine::RectTransform* rect = pointerPosition.Get();
    if (!rect) return glm::vec2(0.0f);
    const engine::RectTransform::Frame parent = ParentFrame(*rect);
    return SafeDivide(rect->position() - parent.origin, parent.scale);
}

// The inverse of LocalPosition: with the parent's origin at 540 and scale 2, local 100 goes to
// 740, and reading it back gives (740 - 540) / 2 = 100. Needs pointerPosition to be set.
void CanvasPointer::SetLocalPosition(glm::vec2 local) {
    engine::RectTransform& rect = *pointerPosition;
    const engine::RectTransform::Frame parent = ParentFrame(rect);
    rect.SetPosition(parent.origin + parent.scale * local);
}

void CanvasPointer::TurnArrow(glm::vec3 up) {
    engine::RectTransform* arrow = pointerDirection.Get();
    // A direction of almost no length gives no angle to turn to, so the arrow keeps its rotation.
    if (!arrow || glm::length(up) <= 0.00001f) return;
    engine::Transform& tf = arrow->transform();
    const glm::vec3 forward = pointerPosition->transform().forward();
    // The arrow keeps the element's forward axis, so it turns within the canvas plane with its up
    // axis along `up`.
    const glm::quat goal = engine::Mathf::LookRotation(forward, up);
    tf.SetRotation(Follow(tf.rotation(), goal, lerpSpeed));
}

void CanvasPointer::TrackVisible() {
    glm::vec2 V;
    if (!CanvasPoint(Target->position() + glm::vec3(0.0f, elevation, 0.0f), V)) return;
    SetLocalPosition(glm::vec2(Follow(glm::vec3(LocalPosition(), 0.0f), glm::vec3(V, 0.0f), lerpSpeed)));
    // Pointing down the screen, at the target below.
    TurnArrow(-pointerPosition->transform().up());
}

void CanvasPointer::TrackInvisible() {
    glm::vec2 V;
    if (!CanvasPoint(Target->position(), V)) return;
    const float halfW = static_cast<float>(engine::Screen::width()) * 0.5f;
    const float halfH = static_cast<float>(engine::Screen::height()) * 0.5f;
    // With paddings larger than half the screen, low exceeds high, a case std::clamp leaves
    // undefined; this version still returns one of the two bounds.
    auto clamp = [](float value, float low, float high) { return value < low ? low : (value > high ? high : value); };
    // With a width of 1080 and paddingX 32, x stays between -508 and 508.
    const glm::vec2 edge(clamp(V.x, paddingX - halfW, halfW - paddingX), clamp(V.y, paddingY - halfH, halfH - paddingY));
    SetLocalPosition(glm::vec2(Follow(glm::vec3(LocalPosition(), 0.0f), glm::vec3(edge, 0.0f), lerpSpeed)));
    // Pointing from the arrow towards the target's place on the canvas.
    if (engine::RectTransform* arrow = pointerDirection.Get()) {
        const engine::RectTransform::Frame parent = ParentFrame(*pointerPosition);
        // Uses the unclamped V, so the arrow aims at the target's real place beyond the edge. The
        // arrow's position is read after the element has moved this frame.
        TurnArrow(glm::vec3(V - SafeDivide(arrow->position() - parent.origin, parent.scale), 0.0f));
    }
}

}  // namespace Modules::Pointers
