/*
 * Converts points between world, viewport and screen space, and keeps each engine's list of
 * enabled cameras. The viewport runs from 0 to 1 across the view, and z carries the depth along
 * the camera's forward axis in units of the world. Screen conversions go through the viewport
 * ones, which share HalfExtents for the size of the view. Rays start on the near plane and are
 * built from the same extents.
 */
#include "engine/Rendering/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Screen.h"
#include "engine/Transform.h"

namespace engine {

namespace {
// Enabled cameras, in the order they were enabled.
struct CameraList final : EngineFacility {
    explicit CameraList(Engine&) {}
    std::vector<Camera*> cameras;
};

// Keeps a perspective division finite for a point in the camera's own plane.
float SafeDepth(float z) {
    // copysign keeps the side of the plane, so a tiny negative depth becomes -1e-7 and not 1e-7.
    constexpr float kMin = 1e-7f;
    return std::abs(z) < kMin ? std::copysign(kMin, z) : z;
}
}  // namespace

void Camera::Fields(FieldVisitor& v) {
    v.Field("fieldOfView", fieldOfView);
    v.Field("orthographic", orthographic);
    v.Field("orthographicSize", orthographicSize);
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
    v.Field("cullingMask", cullingMask);
}

void Camera::OnEnable() { gameObject().engine().Facility<CameraList>().cameras.push_back(this); }

void Camera::OnDisable() {
    // Uses FindFacility, so that disabling a camera does not create a list just to remove from it.
    if (auto* list = gameObject().engine().FindFacility<CameraList>()) std::erase(list->cameras, this);
}

// With several tagged cameras the one enabled first wins. Gives null without an engine, a list or
// a tagged camera.
Camera* Camera::main() {
    Engine* engine = Engine::TryCurrent();
    auto* list = engine ? engine->FindFacility<CameraList>() : nullptr;
    if (!list) return nullptr;
    for (Camera* camera : list->cameras)
        if (camera->gameObject().tag == kMainCameraTag) return camera;
    return nullptr;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
// Both sides are cast first, since an integer division would turn 1920 / 1080 into 1.
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

// Half the view's size: in world units when orthographic, else at depth 1, to be multiplied by the
// depth. A vertical field of view of 90 degrees gives a half height of 1.
glm::vec2 Camera::HalfExtents() const {
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform& t = transform();
    // Only position and rotation are undone, so the transform's scale does not affect the view.
    const glm::vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    glm::vec2 extents = HalfExtents();
    // With a half height of 1 at depth 1, a point at y 2 and depth 4 lands at 0.5 + 0.5 * 2 / 4 =
    // 0.75.
    if (!orthographic) extents *= SafeDepth(local.z);
    return {0.5f + 0.5f * local.x / extents.x, 0.5f + 0.5f * local.y / extents.y, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const Transform& t = transform();
    glm::vec2 extents = HalfExtents();
    // Here the depth multiplies, so 0 needs no guard: each perspective point at depth 0 is the
    // camera's position.
    if (!orthographic) extents *= viewport.z;
    const glm::vec3 local{(viewport.x * 2.0f - 1.0f) * extents.x, (viewport.y * 2.0f - 1.0f) * extents.y, viewport.z};
    return t.position() + t.rotation() * local;
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    const glm::vec3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are parallel, so only their origin depends on the viewport point.
    if (orthographic) return Ray(onNear, transform().forward());
    // The direction at depth 1, so a near plane at 0 still gives one.
    const glm::vec2 extents = HalfExtents();
    const glm::vec3 local{(viewport.x * 2.0f - 1.0f) * extents.x, (viewport.y * 2.0f - 1.0f) * extents.y, 1.0f};
    return Ray(onNear, transform().rotation() * local);
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
