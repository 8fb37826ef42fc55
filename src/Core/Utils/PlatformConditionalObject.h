#pragma once
// Keeps its object only on the listed platforms: created anywhere else, it destroys the object.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/RuntimePlatform.h"

namespace Core::Utils {

class PlatformConditionalObject : public engine::Behaviour {
public:
    std::vector<engine::RuntimePlatform> platforms;

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v.Field("platforms", platforms);
    }

    void Awake() override;
};

}  // namespace Core::Utils
