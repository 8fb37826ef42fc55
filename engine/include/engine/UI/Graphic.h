#pragma once
// Graphic: the base of what an interface element shows (images, texts). An enabled graphic with
// `raycastTarget` on takes the pointer over its rectangle, unless a canvas group above it does
// not block the pointer. A graphic needs a RectTransform on its object when it is first awakened
// to be placed and hit.
#include <glm/glm.hpp>

#include "engine/Behaviour.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;
    // A tint multiplied with `color` when drawn (pressed feedback); set by code, not authored.
    glm::vec4 canvasRendererColor{1.0f, 1.0f, 1.0f, 1.0f};

    RectTransform* rectTransform() const { return _rect.Get(); }
    Canvas* canvas() const;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<RectTransform> _rect;  // may go before this component does
};

}  // namespace engine
