#include "Modules/TiltSystem/TiltEffector.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::TiltSystem::TiltEffector, "TiltEffector");

namespace Modules::TiltSystem {

uint64_t& TiltEffector::GenerationCounter() {
    static uint64_t generation = 0;
    return generation;
}

void TiltEffector::OnEnable() {
    ++GenerationCounter();
    MarkerEntity::OnEnable();
}

void TiltEffector::OnDisable() {
    ++GenerationCounter();
    MarkerEntity::OnDisable();
}

}  // namespace Modules::TiltSystem
