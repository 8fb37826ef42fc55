#pragma once
// An object knocked away on contact: when a physical contact begins it gets (or keeps) a rigid
// body, takes an impulse of the other body's velocity plus one unit upward, stops listening and
// is destroyed `destroyDelay` seconds of game time later. Something without a rigid body gives
// it no velocity: only the upward unit impulse.
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Physics/Collision.h"

namespace Core::Utils {

class Knockable : public engine::Behaviour, public engine::ICollisionHandler {
public:
    float destroyDelay = 5.0f;

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v.Field("destroyDelay", destroyDelay);
    }

    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Core::Utils
