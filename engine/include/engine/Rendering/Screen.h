#pragma once
// Screen: the size of the picture in pixels and the part of it that is safe from notches and
// rounded corners. Headless runs are a 1080 x 1920 portrait phone with the whole screen safe;
// the window front end sets its own size. Pixels count from the lower-left corner.
#include "engine/Rect.h"

namespace engine {

class Screen {
public:
    static constexpr int kHeadlessWidth = 1080;
    static constexpr int kHeadlessHeight = 1920;

    static int width();
    static int height();
    static Rect safeArea();

    // The window front end (and tests): a new size; the safe area becomes the whole screen.
    static void SetResolution(int width, int height);
    static void SetSafeArea(const Rect& area);
};

}  // namespace engine
