#include "Modules/LevelManagement/Bootstrapper/GlobalServicesLoader.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::LevelManagement::Bootstrapper::GlobalServicesLoader, "GlobalServicesLoader");
