#pragma once
// Canvas: the root of an interface tree. Screen overlay canvases cover the screen above
// everything; screen-camera canvases cover the screen at `planeDistance` in front of
// `worldCamera` (as overlays when it has none); world-space canvases are flat boards in the
// scene: their rectangle lies in the canvas object's local x-y plane, in its own units, and the
// pointer reaches them through `worldCamera` (else the main camera).
//
// Only root canvases (no canvas above) are drawn and hit on their own; a nested canvas is part of
// its root's tree, and disabling it hides (and unhits) its subtree. Draw and hit order between
// root canvases: overlays above the others, then the higher `sortingLayer`, then the higher
// `sortingOrder`, then the later enabled. A canvas takes pointer events only with an enabled
// GraphicRaycaster on its object.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"

namespace engine {

class Camera;
class CanvasScaler;
class RectTransform;

enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
template <>
struct EnumNames<RenderMode> {
    static constexpr EnumName values[] = {
        {"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}};
};

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    // Sorting layers are ranked by number (0 is the default layer); a higher one draws on top.
    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;

    bool isRootCanvas() const;
    // Canvas units to screen pixels: the scaler's factor for screen canvases, 1 for world ones.
    float scaleFactor() const;
    RectTransform* rectTransform() const { return _rect.Get(); }
    // Draw order key among root canvases (higher draws on top).
    bool DrawsAbove(const Canvas& other) const;
    // The camera the pointer reaches a world canvas through: worldCamera, else the main camera.
    Camera* eventCamera() const;
    // Where a screen point falls on a world canvas's plane, in canvas units; false when the ray
    // misses the plane (parallel, or the plane behind the camera) or there is no camera.
    bool ScreenToCanvasPoint(glm::vec2 screen, glm::vec2& out) const;
    uint64_t enableSerial() const { return _serial; }

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<RectTransform> _rect;  // may go before this component does
    mutable Ref<CanvasScaler> _scaler;  // found on first use
    uint64_t _serial = 0;
};

}  // namespace engine
