/*
 * Links a currency asset to its wallet balance and to its pooled coins. Coin creation goes through
 * SpawnInactive, which takes a coin from the pool of Template and initialises it; Spawn and the
 * amount flights then set it moving. The motion itself belongs to ModelLootable, and ReturnToPool
 * takes finished coins back under the same template.
 */
#include "Modules/Looting/LootableDefinition.h"

#include <algorithm>

#include "Core/Pooling/PoolingExt.h"
#include "Modules/Looting/LootAccount.h"
#include "Modules/Looting/ModelLootable.h"
#include "Modules/Looting/ServiceInventory.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::Looting::LootableDefinition, "LootableDefinition");

namespace Modules::Looting {

void LootableDefinition::Fields(engine::FieldVisitor& v) {
    ScriptableObjectWithGuid::Fields(v);
    v.Field("prefab", prefab);
    v.Field("icon", icon);
    v.Field("iconLabel", iconLabel);
    v.Field("particle", particle);
}

void LootableDefinition::OnEnable() {
    // The key is built from the guid at this moment, so the guid must be set before the asset is
    // enabled.
    _walletBalance = LootAccount::SharedBalance(std::string(ServiceInventory::Key), *this);
}

// Gives up only this asset's hold; accounts that cached the balance keep it alive.
void LootableDefinition::OnDisable() { _walletBalance.reset(); }

Core::DependencyManagement::EntitySet<ModelLootable>& LootableDefinition::Set() { return ModelLootable::Set(); }

ModelLootable* LootableDefinition::Template() const {
    engine::GameObject* go = prefab.Get();
    // Null both for a missing prefab and for one without a ModelLootable.
    return go ? go->GetComponent<ModelLootable>() : nullptr;
}

ModelLootable* LootableDefinition::SpawnInactive() {
    ModelLootable* templ = Template();
    if (!templ) return nullptr;
    ModelLootable& coin = Core::Pooling::PoolingExt::SpawnPoolable(*templ);
    // Initialised before anyone can start a flight, so the coin already knows its currency.
    coin.Init(this);
    return &coin;
}

ModelLootable* LootableDefinition::Spawn(glm::vec3 from, glm::vec3 to) {
    ModelLootable* coin = SpawnInactive();
    if (coin) coin->FlyDrop(from, to);
    return coin;
}

void LootableDefinition::Remove(ModelLootable* item, engine::Transform& target, bool vibrate) {
    if (!item) return;
    item->Remove(target, vibrate);
}

void LootableDefinition::Animate(ModelLootable& item, const engine::Transform& from, engine::Transform& to, bool vibrate) {
    item.FlyTo(from.position(), to, vibrate);
}

void LootableDefinition::Animate(int32_t amount, const engine::Transform& from, engine::Transform& to, bool vibrate) {
    Animate(amount, from.position(), to, vibrate);
}

void LootableDefinition::Animate(int32_t amount, glm::vec3 from, engine::Transform& to, bool vibrate) {
    if (amount <= 0) return;
    // An amount of 3 flies 3 coins, and 120 flies 50. The cap affects only the show, as no balance
    // is touched here.
    const int32_t coins = std::min(amount, MaxFlightCoins);
    for (int32_t i = 0; i < coins; ++i) {
        ModelLootable* coin = SpawnInactive();
        // No template means no later coin either, so the loop ends.
        if (!coin) return;
        coin->transform().SetLocalScale(glm::vec3(0.3f));
        coin->FlyTo(from, to, vibrate);
    }
}

void LootableDefinition::ReturnToPool(ModelLootable& item) {
    // The template identifies the pool. Without one the coin is only deactivated.
    if (ModelLootable* templ = Template()) Core::Pooling::PoolingExt::RemovePoolable(*templ, &item);
    else item.gameObject().SetActive(false);
}

}  // namespace Modules::Looting
