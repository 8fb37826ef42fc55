#pragma once
// Ray: an origin and a unit direction (normalised when made; a zero direction stays zero).
#include <glm/glm.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const glm::vec3& rayOrigin, const glm::vec3& rayDirection) : origin(rayOrigin) {
        const float length = glm::length(rayDirection);
        direction = length > 0.0f ? rayDirection / length : glm::vec3(0.0f);
    }

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
