/*
 * Holds one engine's screen size and safe area, which start at the headless size with the safe
 * area covering all of it.
 */
#pragma once
// The running engine's screen (see Screen).
#include "engine/Engine.h"
#include "engine/Rect.h"
#include "engine/Rendering/Screen.h"

namespace engine::detail {

struct ScreenState final : EngineFacility {
    explicit ScreenState(Engine&) {}
    int width = Screen::kHeadlessWidth;
    int height = Screen::kHeadlessHeight;
    Rect safeArea{0, 0, static_cast<float>(Screen::kHeadlessWidth), static_cast<float>(Screen::kHeadlessHeight)};
};

}  // namespace engine::detail
