/*
 * Turns the held primary mouse button into camera movement, once per late frame. The pointer is
 * projected onto the drag plane, the first hit is kept as the anchor, and the camera is shifted
 * until the anchor lies under the pointer again, then clamped. Awake has to find a camera first;
 * without one, dragging and setting the position do nothing.
 */
#include "Modules/Scrolling/CameraDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Ray.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Scrolling::CameraDrag, "CameraDrag");

namespace Modules::Scrolling {

namespace {
// Minimum first, then maximum: crossed bounds give a defined value rather than failing.
float ClampAxis(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
}  // namespace

void CameraDrag::Awake() {
    engine::Camera* camera = _camera.Get();
    if (!camera) {
        engine::Log::Warning("CameraDrag has no camera", &gameObject());
        return;
    }
    _cameraTransform = &camera->transform();
    DefaultLocalPosition = camera->transform().localPosition();
}

void CameraDrag::AddBlock(const void* token) {
    if (std::find(_blocks.begin(), _blocks.end(), token) == _blocks.end()) _blocks.push_back(token);
}

void CameraDrag::RemoveBlock(const void* token) {
    auto it = std::find(_blocks.begin(), _blocks.end(), token);
    if (it != _blocks.end()) _blocks.erase(it);
}

void CameraDrag::SetLocalPosition(const glm::vec3& localPosition) {
    if (engine::Transform* t = _cameraTransform.Get()) t->SetLocalPosition(localPosition);
}

bool CameraDrag::PointerOnPlane(engine::Camera& camera, glm::vec3& out) const {
    const glm::vec2 screen = engine::Engine::Current().input().mousePosition();
    const engine::Ray ray = camera.ScreenPointToRay(glm::vec3(screen, 0.0f));
    const engine::Transform* parent = camera.transform().parent();
    const glm::vec3 normal = parent ? glm::normalize(parent->TransformDirection({0.0f, 0.0f, 1.0f}))
                                    : glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 point = parent ? parent->position() : glm::vec3(0.0f);
    const float facing = glm::dot(normal, ray.direction);
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::abs(facing) < 1e-6f) return false;
    // Distance along the ray to the plane: from z = -10 looking along +z at the plane z = 0,
    // facing is 1 and t is 10. A negative t means the plane lies behind the ray's origin.
    const float t = glm::dot(normal, point - ray.origin) / facing;
    if (t < 0.0f) return false;
    out = ray.origin + t * ray.direction;
    return true;
}

void CameraDrag::LateUpdate() {
    if (!IsEnabled || !_blocks.empty()) return;
    engine::Camera* camera = _camera.Get();
    engine::Transform* tf = _cameraTransform.Get();
    if (!camera || !tf) return;

    if (!engine::Engine::Current().input().GetMouseButton(0)) {
        _origin = glm::vec3(0.0f);
        _difference = glm::vec3(0.0f);
        _drag = false;
        return;
    }
    glm::vec3 p;
    if (!PointerOnPlane(*camera, p)) return;

    _difference = p - tf->position();
    if (!_drag) {
        _origin = p;
        _drag = true;
    }
    // With the anchor at x = 3, the camera at 0 and the pointer now hitting 5, the camera moves to
    // 3 - 5 = -2, which brings the hit back to 3. On a drag's first frame the terms cancel, so
    // only the clamp can move the camera.
    tf->SetPosition(_origin - _difference);

    // The bounds are in the parent's space, so the world position just written is read back as a
    // local one before clamping.
    glm::vec3 local = tf->localPosition();
    local.x = ClampAxis(local.x, _minBounds.x, _maxBounds.x);
    local.y = ClampAxis(local.y, _minBounds.y, _maxBounds.y);
    tf->SetLocalPosition(local);
}

}  // namespace Modules::Scrolling
