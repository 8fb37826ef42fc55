#pragma once
// A guide pointer on an interface canvas rendered through the game camera (see PassMainCamera):
// while the target is on screen it hovers `elevation` metres above it, the arrow pointing down
// at it; otherwise it sits at the screen's edge, `paddingX` and `paddingY` canvas units in, the
// arrow pointing at the target.
//
// The canvas is flat: positions are the x and y of `pointerPosition`'s pivot relative to its
// parent's pivot, in canvas units. A world point reaches the canvas as the point one metre from
// the camera towards it, laid onto the canvas plane one metre in front of the camera, so a
// target behind the camera still lands on the side where it is.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Modules/Pointers/APointer.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
}

namespace Modules::Pointers {

class CanvasPointer : public APointer {
public:
    engine::Ref<engine::RectTransform> pointerPosition;
    engine::Ref<engine::RectTransform> pointerDirection;  // optional
    float paddingX = 32.0f;   // canvas units from the left and right edges
    float paddingY = 32.0f;   // canvas units from the bottom and top edges
    float elevation = 2.0f;   // metres above the target aimed at while it is on screen
    float lerpSpeed = 16.0f;  // follow rate, per second

    void Fields(engine::FieldVisitor& v) override;
    void TrackVisible() override;
    void TrackInvisible() override;

    // Where a world point falls in the space of `pointerPosition`'s parent; false without a
    // camera or a pointer rectangle.
    bool CanvasPoint(const glm::vec3& aim, glm::vec2& out);
    // `pointerPosition`'s pivot relative to its parent's pivot (canvas units).
    glm::vec2 LocalPosition() const;

private:
    void SetLocalPosition(glm::vec2 local);
    void TurnArrow(glm::vec3 up);
};

}  // namespace Modules::Pointers
