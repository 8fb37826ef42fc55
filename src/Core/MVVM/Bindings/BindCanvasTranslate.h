#pragma once
// Opens and closes a window: the first child of its object (the window) slides between (0, 0)
// and `offPos`, scales between 1 and `offScale` and fades between opacity 1 and 0 over
// `duration` along `curve` (position and scale follow an overshooting curve, the opacity is
// clamped). While it moves the canvas and group are on and the raycaster (when there is one) is
// off; at the end canvas, group and raycaster take the value. The value seen when created is
// applied before the first frame without animating.
//
// A new value during an animation starts from the window's current pose and drops the running
// queue: its end step never runs, so a show interrupting a hide never has the hide switch the
// canvas off afterwards.
#include <memory>

#include <glm/glm.hpp>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ABindingData.h"
#include "engine/AnimationCurve.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
}

namespace Core::MVVM::Bindings {

class BindCanvasTranslate : public ABindingData<bool> {
public:
    float duration = 0.3f;
    glm::vec2 offPos{0.0f, 0.0f};
    glm::vec2 offScale{1.0f, 1.0f};
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    void Fields(engine::FieldVisitor& v) override {
        ABindingData::Fields(v);
        v.Field("duration", duration);
        v.Field("offPos", offPos);
        v.Field("offScale", offScale);
        v.Field("curve", curve);
    }

    void OnValue(const bool& value) override;
    void Start() override;
    void OnDestroy() override;

    // The window being moved: the first child's rectangle, or null without one.
    engine::RectTransform* Window();
    bool IsAnimating() const { return _sequence && _sequence->IsRunning(); }

private:
    engine::Ref<engine::RectTransform> _window;
    bool _windowLooked = false;
    std::shared_ptr<EZTween::EZQueue> _sequence;
};

}  // namespace Core::MVVM::Bindings
