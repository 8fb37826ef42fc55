#include "Modules/Navigation/NMAgentConveyor.h"

#include "Core/Utils/ColliderBounds.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Navigation::NMAgentConveyor, "NMAgentConveyor");

namespace Modules::Navigation {

void NMAgentConveyor::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("direction", direction);
}

void NMAgentConveyor::Tick() {
    const engine::Collider* hitbox = Hitbox();
    engine::Bounds bounds;
    if (!hitbox || !::Core::Utils::ColliderBounds(*hitbox, bounds)) return;
    const glm::vec3 push = direction * engine::Time::deltaTime();
    if (push == glm::vec3(0.0f)) return;
    for (ConveyorNMAgentComponent* member : Agents()) {
        if (!member || !bounds.Contains(member->Position())) continue;
        // A disabled agent is off the crowd and one off the mesh has no surface to slide on.
        const engine::NavMeshAgent* agent = member->Agent();
        if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh()) continue;
        member->Translate(push);
    }
}

}  // namespace Modules::Navigation
