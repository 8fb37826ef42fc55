#pragma once
// Collider: a passive component whose enabled flag switches it off without removing it.
// Shape-specific colliders derive from it.
#include "engine/Component.h"

namespace engine {

class Collider : public Component {
public:
    Collider() = default;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value) { _enabled = value; }

    void Fields(FieldVisitor& v) override;

private:
    bool _enabled = true;
};

}  // namespace engine
