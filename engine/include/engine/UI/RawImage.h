#pragma once
// RawImage: a whole texture (a sprite's picture) stretched over the element's rectangle, tinted by
// `color`; a plain rectangle of `color` without one.
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    Ref<Sprite> texture;

    void Fields(FieldVisitor& v) override {
        Graphic::Fields(v);
        v.Field("texture", texture);
    }
};

}  // namespace engine
