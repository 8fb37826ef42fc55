/*
 * Passes the base component's fields, then its own text, to a visitor.
 */
#include "engine/Text.h"

#include "engine/FieldVisitor.h"

namespace engine {

void Text::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("text", text);
}

}  // namespace engine

