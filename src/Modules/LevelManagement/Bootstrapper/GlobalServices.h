#pragma once
// The global services of a run: remote configuration, then the debug services (debug builds
// only), the global services in list order, and last the core object. Init does the work once
// per run: any number of scenes may carry a loader, and while the spawned core object lives a
// call returns at once.
//
// Each service object is a copy of its template (its components' Awake and OnEnable run during
// the copy, so a service registers itself right there), named "~ " + template name + " ~",
// kept across scene loads, and reported with one info line "Service spawned: ~ name ~".
//
// Nothing is caught: a failing spawn stops the remaining ones. Choice: the authored references
// (config, core, and every entry of both lists) are checked before anything is spawned, so a
// content mistake fails the first Init whole instead of spawning half the services and
// spawning them again at the next loader.
#include <vector>

#include "engine/Asset.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Core::RemoteConfig {
class ServiceRemoteConfig;
}

namespace Modules::LevelManagement::Bootstrapper {

class GlobalServices final : public engine::Asset {
public:
    engine::Ref<engine::GameObject> core;
    engine::Ref<Core::RemoteConfig::ServiceRemoteConfig> config;
    std::vector<engine::Ref<engine::GameObject>> global;
    std::vector<engine::Ref<engine::GameObject>> debug;
    // The spawned copy of `core`; set once Init ran, it marks that the services exist.
    engine::Ref<engine::GameObject> Core;

    void Fields(engine::FieldVisitor& v) override;

    void Init();

    static void SpawnServices(const std::vector<engine::Ref<engine::GameObject>>& list);
    static engine::GameObject& Spawn(const engine::GameObject& original);
    // "~ " + name + " ~"
    static std::string ServiceName(const std::string& templateName);

private:
    void CheckReferences() const;
};

}  // namespace Modules::LevelManagement::Bootstrapper
