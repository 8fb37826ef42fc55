/*
 * Visits the base component's fields first, then the image's own, by name.
 */
#include "engine/Image.h"

#include "engine/FieldVisitor.h"

namespace engine {

void Image::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("color", color);
    v.Field("sprite", sprite);
    v.Field("fillAmount", fillAmount);
}

}  // namespace engine
