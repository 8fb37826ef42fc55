/*
 * Registers this component on its RectTransform so that layout walks reach ignoreLayout without a
 * component search; OnDestroy withdraws the pointer only while it still names this element.
 */
#include "engine/UI/LayoutElement.h"

#include "engine/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace engine {

void LayoutElement::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("ignoreLayout", ignoreLayout);
}

void LayoutElement::Awake() {
    _rect = RectTransform::Of(gameObject());
    if (RectTransform* r = _rect.Get()) r->_element = this;
}

void LayoutElement::OnDestroy() {
    if (RectTransform* r = _rect.Get(); r && r->_element == this) r->_element = nullptr;
    _rect.Reset();
}

}  // namespace engine
