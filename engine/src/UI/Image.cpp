/*
 * Decides which parts of a partly filled image are visible, and lists its stored fields after
 * those of Graphic.
 */
#include "engine/UI/Image.h"

#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Rendering/Sprite.h"

namespace engine {

bool Image::IsShownAt(glm::vec2 uv) const {
    if (type != ImageType::Filled) return true;
    const float amount = glm::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return false;
    if (amount >= 1.0f) return true;
    switch (fillMethod) {
        // With an amount of 0.3, origin 1 shows x from 0.7 upwards and any other origin shows x up
        // to 0.3.
        case FillMethod::Horizontal: return fillOrigin == 1 ? uv.x >= 1.0f - amount : uv.x <= amount;
        case FillMethod::Vertical: return fillOrigin == 1 ? uv.y >= 1.0f - amount : uv.y <= amount;
        case FillMethod::Radial360: break;
    }
    // The angle swept from the origin's direction, as a share of the full turn.
    const glm::vec2 d = uv - glm::vec2(0.5f);
    // The exact centre has no angle, so it counts as shown.
    if (d.x == 0.0f && d.y == 0.0f) return true;
    static constexpr float kStart[] = {-1.5707964f, 0.0f, 1.5707964f, 3.1415927f};  // bottom, right, top, left
    const float start = kStart[fillOrigin >= 0 && fillOrigin < 4 ? fillOrigin : 0];
    float angle = std::atan2(d.y, d.x) - start;  // counter-clockwise from the origin
    if (fillClockwise) angle = -angle;
    constexpr float kTurn = 6.2831853f;
    // fmod keeps the sign, hence the correction after it. For a clockwise fill from the bottom, uv
    // (0.1, 0.1) lies at -135 degrees, which becomes 45 and is shown at an amount of 0.25, or 90
    // degrees.
    angle = std::fmod(angle, kTurn);
    if (angle < 0.0f) angle += kTurn;
    return angle <= amount * kTurn;
}

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("sprite", sprite);
    v.Field("type", type);
    v.Field("fillMethod", fillMethod);
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillClockwise", fillClockwise);
    v.Field("fillAmount", fillAmount);
}

}  // namespace engine
