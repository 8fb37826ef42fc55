#pragma once
// EZLoop: loops its object's local scale and rotation along authored curves over 0..1 with the
// tween engine, one cycle per `duration` seconds of real time, while it is enabled. Rotation
// curves are in turns (1 = 360 degrees). With the default curves the object holds scale 1 and
// no rotation.
#include <memory>

#include "engine/AnimationCurve.h"
#include "engine/Behaviour.h"

namespace engine {
class FieldVisitor;
}

namespace Core::EZTween {
class EZQueue;
}

namespace Core::EZTween::Commons {

class EZLoop : public engine::Behaviour {
public:
    float duration = 1;
    engine::AnimationCurve scaleX = engine::AnimationCurve::Constant(0, 1, 1);
    engine::AnimationCurve scaleY = engine::AnimationCurve::Constant(0, 1, 1);
    engine::AnimationCurve scaleZ = engine::AnimationCurve::Constant(0, 1, 1);
    engine::AnimationCurve rotX = engine::AnimationCurve::Constant(0, 1, 0);
    engine::AnimationCurve rotY = engine::AnimationCurve::Constant(0, 1, 0);
    engine::AnimationCurve rotZ = engine::AnimationCurve::Constant(0, 1, 0);

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // The running loop, null while disabled.
    const std::shared_ptr<EZQueue>& sequence() const { return _sequence; }

private:
    void Apply(float t);

    std::shared_ptr<EZQueue> _sequence;
};

}  // namespace Core::EZTween::Commons
