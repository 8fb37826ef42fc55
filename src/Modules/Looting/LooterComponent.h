#pragma once
// The looter (on the player): a payload command binding on its actor's loot channel. Once per
// frame it picks up the loose coins nearer than `lootDistance` (horizontally, strictly) and
// empties every coin stack whose hit box holds its position; whatever it collects is emitted as
// one SignalLoot per pick-up on the bound channel, and the coins fly to it.
#include <cstdint>

#include <glm/vec3.hpp>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ABindingCommand.h"
#include "Modules/Looting/SignalLoot.h"
#include "engine/FieldVisitor.h"

namespace Modules::Looting {

class LootableDefinition;
class ModelLootable;
class ModelLootableBatch;

class LooterComponent : public Core::MVVM::ABindingCommand<SignalLoot> {
public:
    float lootDistance = 2;
    bool vibrateOnLoot = false;

    static Core::DependencyManagement::EntitySet<ModelLootable>& Lootables();
    static Core::DependencyManagement::EntitySet<ModelLootableBatch>& Batches();

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;

    // Emits a pick-up on the bound channel (nothing when it did not resolve).
    void Loot(LootableDefinition* definition, int32_t amount);

    // The looter's position, read once per pass (coins compare against it).
    const glm::vec3& LootPosition() const { return _position; }

private:
    glm::vec3 _position{0.0f};
};

}  // namespace Modules::Looting
