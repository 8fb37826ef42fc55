/*
 * Drives customer spawning by passing itself to the pool managers it lists.
 */
#include "Modules/CustomerSystem/CustomerSpawnPoint.h"

#include "Modules/CustomerSystem/CustomerPoolManager.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CustomerSystem::CustomerSpawnPoint, "CustomerSpawnPoint");

namespace Modules::CustomerSystem {

void CustomerSpawnPoint::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("poolManagers", poolManagers);
}

void CustomerSpawnPoint::Update() {
    // Empty or destroyed references are skipped; a manager listed twice is ticked twice per call.
    for (size_t i = 0; i < poolManagers.size(); ++i)
        if (CustomerPoolManager* manager = poolManagers[i].Get()) manager->Tick(*this);
}

}  // namespace Modules::CustomerSystem
