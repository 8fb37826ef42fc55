#include "engine/Collider.h"

#include "engine/FieldVisitor.h"

namespace engine {

void Collider::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("enabled", _enabled);
}

}  // namespace engine

