#pragma once
// Put on characters: tiltable objects within 1 m lean away from it. A member of its set while
// enabled.
#include <cstdint>

#include <glm/glm.hpp>

#include "Core/DependencyManagement/MarkerEntity.h"

namespace Modules::TiltSystem {

class TiltEffector : public ::Core::DependencyManagement::MarkerEntity<TiltEffector> {
public:
    // The world position, read once per frame (`frame` is the engine's frame count): every prop
    // asks each effector, so the transform is read once rather than once per prop.
    const glm::vec3& Position(int64_t frame) {
        if (frame != _frame) {
            _frame = frame;
            _position = transform().position();
        }
        return _position;
    }

private:
    int64_t _frame = -1;
    glm::vec3 _position{0.0f};
};

}  // namespace Modules::TiltSystem
