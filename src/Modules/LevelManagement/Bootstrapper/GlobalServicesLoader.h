#pragma once
// Boots the run's global services when its scene is created (services.Init(); only the first
// call of a run does anything, so every loader scene may carry one). A run without its services
// cannot go on: a failing Init is logged and fails the run (Application::Fail) instead of
// leaving it on the loader scene for ever.
#include "Modules/LevelManagement/Bootstrapper/GlobalServices.h"
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::LevelManagement::Bootstrapper {

class GlobalServicesLoader final : public engine::Behaviour {
public:
    engine::Ref<GlobalServices> services;

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v.Field("services", services);
    }

    void Awake() override;
};

}  // namespace Modules::LevelManagement::Bootstrapper
