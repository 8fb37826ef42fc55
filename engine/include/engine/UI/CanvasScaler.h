#pragma once
// CanvasScaler: how a screen canvas's units map to screen pixels. Scaling with the screen size
// compares the screen with the reference resolution: the factor is the width ratio at match 0,
// the height ratio at match 1, and the logarithmic blend of the two between them. Constant pixel
// size uses `scaleFactor` as it is.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"

namespace engine {

enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
template <>
struct EnumNames<ScaleMode> {
    static constexpr EnumName values[] = {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}};
};

class CanvasScaler : public Behaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;  // 0 width, 1 height
    float scaleFactor = 1.0f;         // constant pixel size

    // The factor for a screen of that size.
    float ScaleFactorFor(glm::vec2 screen) const;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
