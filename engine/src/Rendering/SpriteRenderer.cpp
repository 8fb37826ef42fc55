/*
 * Visits the renderer's own fields first, then the sprite and its color.
 */
#include "engine/Rendering/SpriteRenderer.h"

#include "engine/FieldVisitor.h"

namespace engine {

void SpriteRenderer::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v.Field("sprite", sprite);
    v.Field("color", color);
}

}  // namespace engine
