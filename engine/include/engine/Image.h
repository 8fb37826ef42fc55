#pragma once
// Image: a passive component holding what an interface image element shows: a sprite, a tint
// colour and the share of it that is filled. Front ends draw it; headless runs only keep it.
//
// Sprites are named (there are no sprite assets yet); an empty name draws a plain rectangle of
// `color`. `fillAmount` keeps whatever it was given: drawing clamps it to 0..1, so a writer
// overshooting for a frame loses nothing it could read back.
#include <string>

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

class Image : public Component {
public:
    Image() = default;

    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string sprite;
    float fillAmount = 1.0f;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
