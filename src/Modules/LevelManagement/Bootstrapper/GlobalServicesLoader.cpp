/*
 * Starts the global services when its object wakes and turns a failure into a logged exception and
 * a failed run.
 */
#include "Modules/LevelManagement/Bootstrapper/GlobalServicesLoader.h"

#include <exception>
#include <string>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::LevelManagement::Bootstrapper::GlobalServicesLoader, "GlobalServicesLoader");

namespace Modules::LevelManagement::Bootstrapper {

void GlobalServicesLoader::Awake() {
    // Only exceptions derived from std::exception are handled here; anything else leaves Awake.
    try {
        services->Init();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, this);
        engine::Engine::Current().application().Fail(std::string("the global services failed to start: ") +
                                                      error.what());
    }
}

}  // namespace Modules::LevelManagement::Bootstrapper
