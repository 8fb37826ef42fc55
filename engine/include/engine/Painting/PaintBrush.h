#pragma once
// PaintBrush: how a painter marks a surface. `radius` is in world metres whatever the surface's
// scale; inside `hardness` × radius the full strength applies, beyond it the strength falls off
// linearly to 0 at the radius. Each texel inside moves toward `color` by opacity × strength, in
// the channels of `channelMask` only (bit 0 red, 1 green, 2 blue, 3 alpha).
#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/FieldVisitor.h"

namespace engine {

struct PaintBrush {
    static constexpr int32_t kRed = 1, kGreen = 2, kBlue = 4, kAlpha = 8, kAll = 15;

    float radius = 0.5f;
    float hardness = 1.0f;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    int32_t channelMask = kAll;
    float opacity = 1.0f;

    // Strength at `distance` from the centre, 0 outside the radius.
    float Strength(float distance) const;

    void Fields(FieldVisitor& v);
};

}  // namespace engine
