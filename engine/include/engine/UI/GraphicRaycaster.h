#pragma once
// GraphicRaycaster: lets the canvas on its object take pointer events. Without an enabled one
// the canvas is drawn but every touch passes through it.
#include "engine/Behaviour.h"

namespace engine {

class GraphicRaycaster : public Behaviour {
public:
    void Fields(FieldVisitor& v) override { Behaviour::Fields(v); }
};

}  // namespace engine
