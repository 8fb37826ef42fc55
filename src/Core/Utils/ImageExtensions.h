#pragma once
// Replaces the opacity of an interface graphic's colour, keeping red, green and blue.
#include "engine/UI/Graphic.h"

namespace Core::Utils {

class ImageExtensions {
public:
    static void SetAlpha(engine::Graphic& graphic, float alpha) { graphic.color.a = alpha; }

    ImageExtensions() = delete;
};

}  // namespace Core::Utils
