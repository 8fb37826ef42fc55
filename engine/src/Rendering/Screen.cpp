#include "engine/Rendering/Screen.h"

#include <stdexcept>

#include "ScreenState.h"

namespace engine {

namespace {
// Made on the first read (with the headless size): the layout reads the size many times a
// frame, and a lookup of a facility that is not there goes through every one there is.
const detail::ScreenState* Read() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->Facility<detail::ScreenState>() : nullptr;
}
}  // namespace

int Screen::width() {
    const auto* s = Read();
    return s ? s->width : kHeadlessWidth;
}

int Screen::height() {
    const auto* s = Read();
    return s ? s->height : kHeadlessHeight;
}

Rect Screen::safeArea() {
    const auto* s = Read();
    return s ? s->safeArea : Rect(0, 0, static_cast<float>(kHeadlessWidth), static_cast<float>(kHeadlessHeight));
}

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("Screen::SetResolution: the size must be positive.");
    auto& s = Engine::Current().Facility<detail::ScreenState>();
    s.width = width;
    s.height = height;
    s.safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

void Screen::SetSafeArea(const Rect& area) { Engine::Current().Facility<detail::ScreenState>().safeArea = area; }

}  // namespace engine
