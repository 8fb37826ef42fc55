#pragma once
// SpriteRenderer: draws a sprite in the world, tinted by `color`.
#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/Sprite.h"

namespace engine {

class FieldVisitor;

class SpriteRenderer final : public Renderer {
public:
    Ref<Sprite> sprite;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
