/*
 * Awake asks ComputeScaleFactor for a factor and stores it on the canvas scaler. This happens
 * once, so a later change of screen size is not picked up here.
 */
#include "Core/Utils/TinyScaler.h"

#include <algorithm>

#include "engine/Rendering/Screen.h"
#include "engine/TypeRegistry.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"

ENGINE_REGISTER_COMPONENT(Core::Utils::TinyScaler, "TinyScaler");

namespace Core::Utils {

float TinyScaler::ComputeScaleFactor() {
    engine::Canvas* canvas = Canvas();
    if (!canvas || !canvas->isRootCanvas()) return -1.0f;
    if (canvas->renderMode == engine::RenderMode::WorldSpace) return 1.0f;
    // One display: the screen is the canvas's display.
    const float base = static_cast<float>(baseSize);
    // The tighter side decides: 1920 x 1080 with baseSize 720 gives min(2.67, 1.5) = 1.5.
    return std::min(static_cast<float>(engine::Screen::width()) / base,
                    static_cast<float>(engine::Screen::height()) / base);
}

void TinyScaler::Awake() {
    // Comes first because ComputeScaleFactor divides by baseSize without checking it.
    if (baseSize <= 0) return;
    const float factor = ComputeScaleFactor();
    if (factor < 0.0f) return;  // never a negative scale
    engine::CanvasScaler* scaler = ResolveComponent<engine::CanvasScaler>(true);
    scaler->uiScaleMode = engine::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = factor;
}

}  // namespace Core::Utils
