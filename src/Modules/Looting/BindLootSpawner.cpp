/*
 * Answers each command by spawning `amount` coins of `loot` at the binding's own position; a
 * missing currency or an amount of 0 or less spawns none.
 */
#include "Modules/Looting/BindLootSpawner.h"

#include "engine/Random.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Looting::BindLootSpawner, "BindLootSpawner");

namespace Modules::Looting {

void BindLootSpawner::Fields(engine::FieldVisitor& v) {
    ABindingCommand::Fields(v);
    v.Field("amount", amount);
    v.Field("loot", loot);
}

void BindLootSpawner::OnCommand() {
    LootableDefinition* currency = loot.Get();
    if (!currency) return;
    const glm::vec3 from = transform().position();
    for (int32_t i = 0; i < amount; ++i) {
        glm::vec3 offset = engine::Random::insideUnitSphere();
        offset.y = 0;
        const float length = glm::length(offset);
        // Dropping y shortens the offset, so it is scaled back to length 1; a nearly vertical one
        // stays zero rather than dividing by almost nothing.
        offset = length > 1e-5f ? offset / length : glm::vec3(0.0f);
        currency->Spawn(from, from + offset);
    }
}

}  // namespace Modules::Looting
