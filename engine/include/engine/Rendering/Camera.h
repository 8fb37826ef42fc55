#pragma once
// Camera: a view of the world from its object's position along its forward axis (+Z), with a
// perspective (vertical field of view) or an orthographic projection (half-height of the view
// in world units). It renders the whole screen, so its aspect is the screen's width / height.
//
// Conversions use three spaces:
// - world space;
// - viewport space: x and y from 0 to 1 across the view from the lower-left corner, z the
//   depth in world units along the camera's forward axis;
// - screen space: the same in pixels of Screen (x to width, y to height), z still the depth.
// A point behind a perspective camera projects through the centre (mirrored), as the lens
// equations give it; callers that care test z. The object's scale does not affect the view.
//
// `Camera::main()` is the first enabled camera, in the order they were enabled, on an object
// tagged "MainCamera".
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/Ray.h"

namespace engine {

class FieldVisitor;

class Camera final : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;       // vertical, degrees (perspective)
    bool orthographic = false;
    float orthographicSize = 5.0f;   // half the view's height in world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    int32_t cullingMask = -1;        // layers drawn: every layer

    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // From the near plane through the point (z is ignored); unit direction.
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half extents of the view at depth 1 (perspective) or at any depth (orthographic).
    glm::vec2 HalfExtents() const;
};

}  // namespace engine
