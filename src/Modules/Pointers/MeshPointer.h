#pragma once
// A world marker: over its target, bobbing and spinning, while the target is on screen;
// otherwise circling the camera's focus at `pointerDistance`, at the player's height plus
// `verticalPointerOffset`, facing the target.
#include "Modules/Pointers/APointer.h"
#include "engine/FieldVisitor.h"

namespace Modules::Player {
class ModelPlayer;
}

namespace Modules::Pointers {

class MeshPointer : public APointer {
public:
    float lerpForce = 10.0f;
    float turnSpeed = 1.0f;
    float verticalTurningOffset = 3.0f;
    float verticalPointerOffset = 1.0f;
    float pointerDistance = 3.0f;
    float pulseFrequency = 1.0f;
    float pulseAmplitude = 1.0f;

    static Player::ModelPlayer* Player();

    void Fields(engine::FieldVisitor& v) override;
    void TrackVisible() override;
    void TrackInvisible() override;
};

}  // namespace Modules::Pointers
