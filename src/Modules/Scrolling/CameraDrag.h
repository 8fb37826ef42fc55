#pragma once
// Pans a camera by dragging a finger across the screen (the map of restaurants): the world
// point grabbed when the drag begins stays under the finger, the camera's local x and y stay
// inside [_minBounds, _maxBounds], and any feature can hold the camera still with a block token.
// No inertia: the camera stops when the finger stops or lifts.
//
// The finger's world point is where its ray meets the drag plane: the plane through the
// camera's parent origin that the camera moves along (its parent's local x-y plane, the world's
// x-y plane without a parent), so perspective and orthographic cameras both keep the grabbed
// point under the finger. A frame whose ray misses the plane changes nothing.
//
// Tokens are compared by address; adding one twice or removing one that is not held does
// nothing. While blocked or disabled nothing changes, so a finger held through a block goes on
// with the same drag from the same origin.
#include <vector>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Camera.h"
#include "engine/Transform.h"

namespace Modules::Scrolling {

class CameraDrag : public engine::Behaviour {
public:
    glm::vec2 _minBounds{0.0f};
    glm::vec2 _maxBounds{0.0f};
    engine::Ref<engine::Camera> _camera;

    bool IsEnabled = true;
    glm::vec3 DefaultLocalPosition{0.0f};

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v.Field("_minBounds", _minBounds);
        v.Field("_maxBounds", _maxBounds);
        v.Field("_camera", _camera);
    }

    void Awake() override;
    void LateUpdate() override;

    void AddBlock(const void* token);
    void RemoveBlock(const void* token);
    void ClearBlocks() { _blocks.clear(); }
    bool IsBlocked() const { return !_blocks.empty(); }
    bool IsDragging() const { return _drag; }

    void SetLocalPosition(const glm::vec3& localPosition);
    void SetDefaultLocalPosition() { SetLocalPosition(DefaultLocalPosition); }

private:
    bool PointerOnPlane(engine::Camera& camera, glm::vec3& out) const;

    std::vector<const void*> _blocks;
    engine::Ref<engine::Transform> _cameraTransform;
    glm::vec3 _origin{0.0f};
    glm::vec3 _difference{0.0f};
    bool _drag = false;
};

}  // namespace Modules::Scrolling
