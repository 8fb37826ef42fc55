#include "Modules/Helpers/RectTransformCopyPosition.h"

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Helpers::RectTransformCopyPosition, "RectTransformCopyPosition");

namespace Modules::Helpers {

namespace {
// The engine's vector inequality: squared distance not below this.
constexpr float kEpsilonSquared = 9.99999944e-11f;
}  // namespace

void RectTransformCopyPosition::Awake() { _rectTransform = engine::RectTransform::Of(gameObject()); }

void RectTransformCopyPosition::LateUpdate() {
    engine::RectTransform* self = _rectTransform.Get();
    engine::RectTransform* to = _to.Get();
    if (!self || !to) return;
    // Interface elements are placed by their rectangles (pivot positions in screen pixels).
    const glm::vec2 target = to->position();
    const glm::vec2 delta = target - self->position();
    if (glm::dot(delta, delta) < kEpsilonSquared) return;
    self->SetPosition(target);
}

}  // namespace Modules::Helpers
