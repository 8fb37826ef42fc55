#include "Modules/TiltSystem/TiltEffector.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::TiltSystem::TiltEffector, "TiltEffector");
