/*
 * Decides how canvases stack, scale and map screen points onto their plane. While enabled, a
 * canvas is registered with the event system, which uses DrawsAbove() for order and
 * ScreenToCanvasPoint() for world-space hits. Awake() links the canvas to its RectTransform, and
 * isRootCanvas() and the hit walk rely on that link. CanvasScaler's size arithmetic is here too.
 */
#include "engine/UI/Canvas.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Ray.h"
#include "engine/Rendering/Camera.h"
#include "engine/Transform.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "ScreenSize.h"

namespace engine {

namespace {
int ModeRank(RenderMode mode) { return mode == RenderMode::ScreenSpaceOverlay ? 1 : 0; }
}  // namespace

bool Canvas::isRootCanvas() const {
    // Canvases link themselves to their element when awakened; an unawakened one is inactive.
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        const RectTransform* r = RectTransform::Of(t->gameObject());
        if (r && r->_canvas) return false;
    }
    return true;
}

// The scaler is looked up once and kept in _scaler; while none is found, each call searches again.
// A missing or disabled scaler means 1.
float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1.0f;
    const CanvasScaler* scaler = _scaler.Get();
    if (!scaler) {
        _scaler = GetComponent<CanvasScaler>();
        scaler = _scaler.Get();
    }
    if (!scaler || !scaler->isActiveAndEnabled()) return 1.0f;
    return scaler->ScaleFactorFor(detail::UiScreenSize());
}

// Compares mode, then layer, then order. The serial settles ties: it is renewed on each enable, so
// the canvas enabled last is on top.
bool Canvas::DrawsAbove(const Canvas& other) const {
    if (ModeRank(renderMode) != ModeRank(other.renderMode)) return ModeRank(renderMode) > ModeRank(other.renderMode);
    if (sortingLayer != other.sortingLayer) return sortingLayer > other.sortingLayer;
    if (sortingOrder != other.sortingOrder) return sortingOrder > other.sortingOrder;
    return _serial > other._serial;
}

Camera* Canvas::eventCamera() const {
    if (Camera* camera = worldCamera.Get()) return camera;
    return Camera::main();
}

bool Canvas::ScreenToCanvasPoint(glm::vec2 screen, glm::vec2& out) const {
    const Camera* camera = eventCamera();
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay(glm::vec3(screen, 0.0f));
    const Transform& t = transform();
    const glm::vec3 normal = t.forward();
    const float facing = glm::dot(ray.direction, normal);
    // The ray runs almost parallel to the plane, so the division below would blow up.
    if (std::abs(facing) < 1e-6f) return false;
    const float distance = glm::dot(t.position() - ray.origin, normal) / facing;
    // The plane lies behind the ray's origin.
    if (distance < 0.0f) return false;
    const glm::vec3 local = t.InverseTransformPoint(ray.GetPoint(distance));
    out = {local.x, local.y};
    return true;
}

void Canvas::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("renderMode", renderMode);
    v.Field("worldCamera", worldCamera);
    v.Field("planeDistance", planeDistance);
    v.Field("sortingLayer", sortingLayer);
    v.Field("sortingOrder", sortingOrder);
}

void Canvas::Awake() {
    _rect = RectTransform::Of(gameObject());
    if (RectTransform* r = _rect.Get()) r->_canvas = this;
}

void Canvas::OnEnable() {
    if (EventSystem* events = EventSystem::current()) _serial = events->RegisterCanvas(*this);
}

void Canvas::OnDisable() {
    if (EventSystem* events = EventSystem::current()) events->UnregisterCanvas(*this);
}

void Canvas::OnDestroy() {
    // Clears the link only if it is still this canvas's own, as another may have replaced it.
    if (RectTransform* r = _rect.Get(); r && r->_canvas == this) r->_canvas = nullptr;
    _rect.Reset();
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    // Blends in log space, so doubling and halving weigh the same. A 1600x600 screen with an
    // 800x600 reference gives w = 1 and h = 0; a match of 0.5 gives 2^0.5, about 1.41, while 0
    // follows the width alone and gives 2.
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    const float match = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(w + (h - w) * match);
}

void CanvasScaler::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("uiScaleMode", uiScaleMode);
    v.Field("referenceResolution", referenceResolution);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
    v.Field("scaleFactor", scaleFactor);
}

}  // namespace engine
