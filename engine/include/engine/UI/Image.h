#pragma once
// Image: a sprite (or a plain rectangle of `color` without one), drawn whole or filled.
//
// Filled images show a share `fillAmount` of the picture: horizontally from the left (origin 0)
// or right (1), vertically from the bottom (0) or top (1), or radially over 360 degrees starting
// at the bottom (0), right (1), top (2) or left (3), clockwise unless `fillClockwise` is off.
// `fillAmount` keeps whatever it was given; drawing clamps it to 0..1, so a writer overshooting
// for a frame loses nothing it could read back. The whole rectangle takes the pointer whatever
// the fill.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/Graphic.h"

namespace engine {

class Sprite;

enum class ImageType : int32_t { Simple = 0, Filled = 1 };
template <>
struct EnumNames<ImageType> {
    static constexpr EnumName values[] = {{"Simple", 0}, {"Filled", 1}};
};

enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1, Radial360 = 2 };
template <>
struct EnumNames<FillMethod> {
    static constexpr EnumName values[] = {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}};
};

class Image : public Graphic {
public:
    Image() = default;

    Ref<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int32_t fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;

    // Whether the point `uv` of the rectangle (0..1 from the lower-left corner) is shown.
    bool IsShownAt(glm::vec2 uv) const;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
