/*
 * Ties a drawable element to its RectTransform, through which the event system finds it and
 * canvas() finds the root canvas.
 */
#include "engine/UI/Graphic.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"

namespace engine {

Canvas* Graphic::canvas() const { return _rect.Get() ? _rect.Get()->rootCanvas() : GetComponentInParent<Canvas>(); }

void Graphic::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
}

void Graphic::Awake() {
    _rect = RectTransform::Of(gameObject());
    // The first graphic to awaken on an element keeps the link; later ones leave it alone.
    if (RectTransform* r = _rect.Get(); r && !r->_graphic) r->_graphic = this;
}

void Graphic::OnDestroy() {
    if (RectTransform* r = _rect.Get(); r && r->_graphic == this) r->_graphic = nullptr;
    _rect.Reset();
}

}  // namespace engine
