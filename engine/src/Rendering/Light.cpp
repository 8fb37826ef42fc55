/*
 * Takes the light's direction from its transform's forward axis and visits its settings as fields.
 */
#include "engine/Rendering/Light.h"

#include "engine/Transform.h"

namespace engine {

glm::vec3 Light::direction() const { return transform().forward(); }

void Light::Fields(FieldVisitor& v) {
    v.Field("type", type);
    v.Field("color", color);
    v.Field("intensity", intensity);
}

}  // namespace engine
