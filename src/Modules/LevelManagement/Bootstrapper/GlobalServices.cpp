/*
 * Turns authored templates into live objects that outlast scene changes. Init checks the
 * references first, which lets the spawning helpers dereference their entries without a test, and
 * each copy goes through Spawn.
 */
#include "Modules/LevelManagement/Bootstrapper/GlobalServices.h"

#include <stdexcept>
#include <string>

#include "Core/RemoteConfig/ServiceRemoteConfig.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::LevelManagement::Bootstrapper::GlobalServices, "GlobalServices");

namespace Modules::LevelManagement::Bootstrapper {

void GlobalServices::Fields(engine::FieldVisitor& v) {
    engine::Asset::Fields(v);
    v.Field("core", core);
    v.Field("config", config);
    v.Field("global", global);
    v.Field("debug", debug);
}

void GlobalServices::Init() {
    // Core is assigned last, so a spawn that throws leaves it unset and the next Init starts over.
    if (Core) return;
    CheckReferences();
    config->Init();
    if (engine::Engine::Current().application().isDebugBuild) SpawnServices(debug);
    SpawnServices(global);
    Core = &Spawn(*core);
}

void GlobalServices::CheckReferences() const {
    auto fail = [this](const std::string& what) {
        throw std::runtime_error("GlobalServices '" + id() + "': " + what + " is not set");
    };
    // The first missing reference throws and ends the check. The debug list is checked in release
    // builds too, though only debug builds spawn it.
    if (!config) fail("config");
    if (!core) fail("core");
    for (size_t i = 0; i < global.size(); ++i)
        if (!global[i]) fail("global[" + std::to_string(i) + "]");
    for (size_t i = 0; i < debug.size(); ++i)
        if (!debug[i]) fail("debug[" + std::to_string(i) + "]");
}

void GlobalServices::SpawnServices(const std::vector<engine::Ref<engine::GameObject>>& list) {
    for (const auto& original : list) Spawn(*original);
}

std::string GlobalServices::ServiceName(const std::string& templateName) { return "~ " + templateName + " ~"; }

engine::GameObject& GlobalServices::Spawn(const engine::GameObject& original) {
    engine::GameObject& copy = engine::Instantiate(original);
    // The rename follows the copy, so code run by the components' Awake does not see this name
    // yet.
    copy.setName(ServiceName(original.name()));
    engine::Engine::Current().scenes().DontDestroyOnLoad(copy);
    engine::Log::Info("Service spawned: " + copy.name());
    return copy;
}

}  // namespace Modules::LevelManagement::Bootstrapper
