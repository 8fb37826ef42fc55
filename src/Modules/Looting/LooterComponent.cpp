/*
 * Offers the looter to every landed coin and batch each frame, and sends pick-ups on as signals
 * through the bound command.
 */
#include "Modules/Looting/LooterComponent.h"

#include "Modules/Looting/ModelLootable.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Looting::LooterComponent, "LooterComponent");

namespace Modules::Looting {

Core::DependencyManagement::EntitySet<ModelLootable>& LooterComponent::Lootables() { return ModelLootable::Set(); }
Core::DependencyManagement::EntitySet<ModelLootableBatch>& LooterComponent::Batches() {
    return ModelLootableBatch::Set();
}

void LooterComponent::Fields(engine::FieldVisitor& v) {
    ABindingCommand::Fields(v);
    v.Field("lootDistance", lootDistance);
    v.Field("vibrateOnLoot", vibrateOnLoot);
}

void LooterComponent::Update() {
    // Refreshed before the walks, so all coins and batches ticked in this frame meet a looter with
    // one current position.
    _position = transform().position();
    // Walks survive the removal of the coin they stand on.
    for (ModelLootable* coin : Lootables()) coin->Tick(*this);
    for (ModelLootableBatch* batch : Batches()) batch->Tick(*this);
}

void LooterComponent::Loot(LootableDefinition* definition, int32_t amount) {
    // With no channel bound, the pick-up is dropped without a signal.
    if (auto* channel = Command()) channel->Emit(SignalLoot(definition, amount));
}

}  // namespace Modules::Looting
