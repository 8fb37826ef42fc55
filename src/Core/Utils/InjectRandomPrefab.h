#pragma once
// When created, puts one of its template variants, picked at random, as a child of its own object
// (at the object's origin, unrotated, unscaled), then removes itself; the object stays.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Core::Utils {

class InjectRandomPrefab : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> variants;

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v.Field("variants", variants);
    }

    void Awake() override;
};

}  // namespace Core::Utils
