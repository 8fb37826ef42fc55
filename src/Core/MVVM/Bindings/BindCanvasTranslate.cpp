/*
 * Animates a window from wherever it stands now to its open or closed pose. Each value records the
 * current pose, drops the old queue and spawns a new one whose tween moves the window and whose
 * final call sets the enabled states. Start finishes the queue left by the first value, and
 * OnDestroy clears whatever still runs.
 */
#include "Core/MVVM/Bindings/BindCanvasTranslate.h"

#include <algorithm>

#include "Core/EZTween/EZ.h"
#include "Core/EZTween/EZData.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/RectTransform.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindCanvasTranslate, "BindCanvasTranslate");

namespace Core::MVVM::Bindings {

// The child is looked up once and the result kept, even when there is none, so a child added later
// is not noticed.
engine::RectTransform* BindCanvasTranslate::Window() {
    if (!_windowLooked) {
        _windowLooked = true;
        if (engine::Transform* child = transform().childCount() > 0 ? transform().GetChild(0) : nullptr)
            _window = engine::RectTransform::Of(child->gameObject());
    }
    return _window.Get();
}

void BindCanvasTranslate::OnValue(const bool& value) {
    engine::Canvas* canvas = ResolveComponent<engine::Canvas>(true);
    engine::CanvasGroup* group = ResolveComponent<engine::CanvasGroup>(true);
    // Both must be on before a show or a hide, or the movement would not be seen.
    canvas->SetEnabled(true);
    group->SetEnabled(true);
    engine::GraphicRaycaster* raycaster = ResolveComponent<engine::GraphicRaycaster>(false);
    // Blocks clicks on the window while it moves.
    if (raycaster) raycaster->SetEnabled(false);

    engine::RectTransform* window = Window();
    // Starting from the live pose avoids a jump when a value arrives in mid-animation. Without a
    // window, neutral values stand in and just the opacity is animated.
    const glm::vec2 posFrom = window ? window->anchoredPosition : glm::vec2(0.0f);
    const glm::vec2 scaleFrom = window ? glm::vec2(window->transform().localScale()) : glm::vec2(1.0f);
    const float alphaFrom = group->alpha;

    const glm::vec2 posTo = value ? glm::vec2(0.0f) : offPos;
    const glm::vec2 scaleTo = value ? glm::vec2(1.0f) : offScale;
    const float alphaTo = value ? 1.0f : 0.0f;

    // Cleared before the new queue is made, so that two tweens do not write the same window.
    if (_sequence) _sequence->Clear();

    // The callbacks run later, when any of these objects may be gone, so they hold Refs and test
    // each one before use.
    engine::Ref<BindCanvasTranslate> self(this);
    engine::Ref<engine::RectTransform> windowRef(window);
    engine::Ref<engine::CanvasGroup> groupRef(group);
    engine::Ref<engine::Canvas> canvasRef(canvas);
    engine::Ref<engine::GraphicRaycaster> raycasterRef(raycaster);
    const bool on = value;
    _sequence = EZTween::EZ::Spawn();
    _sequence
        ->Tween(duration,
                [self, windowRef, groupRef, posFrom, scaleFrom, alphaFrom, posTo, scaleTo,
                 alphaTo](const EZTween::EZData& d) {
                    BindCanvasTranslate* binding = self.Get();
                    if (!binding) return;
                    const float k = binding->curve.Evaluate(d.Linear);
                    if (engine::RectTransform* w = windowRef.Get()) {
                        // Opening from offPos (0, -200): k = 0.5 gives y = -100, and an
                        // overshooting k = 1.1 gives y = 20 while the opacity stays at 1.
                        w->anchoredPosition = posFrom + k * (posTo - posFrom);
                        const glm::vec2 scale = scaleFrom + k * (scaleTo - scaleFrom);
                        // The z scale is kept, since the authored scale has two components.
                        w->transform().SetLocalScale({scale.x, scale.y, w->transform().localScale().z});
                    }
                    if (engine::CanvasGroup* g = groupRef.Get())
                        g->alpha = alphaFrom + std::clamp(k, 0.0f, 1.0f) * (alphaTo - alphaFrom);
                })
        .Call([canvasRef, groupRef, raycasterRef, on]() {
            if (engine::Canvas* c = canvasRef.Get()) c->SetEnabled(on);
            if (engine::CanvasGroup* g = groupRef.Get()) g->SetEnabled(on);
            if (engine::GraphicRaycaster* r = raycasterRef.Get()) r->SetEnabled(on);
        });
}

// Does nothing when no value has arrived yet.
void BindCanvasTranslate::Start() {
    // The first value shows at once: a hidden window is never seen sliding away.
    if (_sequence) _sequence->Forward();
}

void BindCanvasTranslate::OnDestroy() {
    // Clearing first keeps the final call from running during teardown.
    if (_sequence) _sequence->Clear();
    _sequence.reset();
    ABindingData::OnDestroy();
}

}  // namespace Core::MVVM::Bindings
