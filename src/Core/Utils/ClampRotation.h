#pragma once
// Locks an object's rotation: the local (or world) rotation it had when created is written back
// late in every frame, so animation or a turning parent cannot turn it.
#include <glm/gtc/quaternion.hpp>

#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"

namespace Core::Utils {

class ClampRotation : public engine::Behaviour {
public:
    bool _local = true;

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v.Field("_local", _local);
    }

    void Awake() override;
    void LateUpdate() override;

private:
    glm::quat _defaultRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Core::Utils
