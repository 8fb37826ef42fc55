#pragma once
// A currency (or any other kind of loot) as a designer asset. Its guid names it in stored
// balances: account identifier + guid.
//
// Enabling the asset connects its wallet balance ("__inventory_" + guid), so a booted game has
// its wallet stored before any scene asks for it; the definition keeps that balance alive for
// as long as it is enabled, and every wallet account of the run shares it (see LootAccount).
//
// `prefab` and `particle` are templates (the world coin and the interface coin that flies to
// the balance label); `icon` names the currency's sprite; `iconLabel` is the sprite's name in
// the text renderer's sprite set, used by RichTextIcon.
//
// Coins: SpawnInactive takes one from the pool of `prefab` (its ModelLootable); Spawn drops one
// onto the floor, where it joins the coin set once it lands; Remove and the Animate forms fly
// coins to a target, which reads the target's position each frame, and back to the pool. A
// currency without a coin template shows no coins: these calls then do nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/Utils/ScriptableObjectWithGuid.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

#include <glm/vec3.hpp>

namespace Modules::Looting {

class ModelLootable;

class LootableDefinition : public Core::Utils::ScriptableObjectWithGuid {
public:
    engine::Ref<engine::GameObject> prefab;
    std::string icon;
    std::string iconLabel;
    engine::Ref<engine::GameObject> particle;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // "<sprite name=" + iconLabel + ">", appended to amounts in labels.
    std::string RichTextIcon() const { return "<sprite name=" + iconLabel + ">"; }

    // Largest number of coins one flight shows.
    static constexpr int32_t MaxFlightCoins = 50;

    // The coins lying in the world (the same set as ModelLootable::Set).
    static Core::DependencyManagement::EntitySet<ModelLootable>& Set();

    // A coin from the pool, initialised, not in the set; null without a coin template.
    ModelLootable* SpawnInactive();
    // A coin dropped from `from` to `to` (0.3 s); it joins the set when it lands.
    ModelLootable* Spawn(glm::vec3 from, glm::vec3 to);
    // A coin (null: gone already) leaves the set and flies to `target`.
    void Remove(ModelLootable* item, engine::Transform& target, bool vibrate);
    // One coin's flight from `from` to `to`, then back to the pool.
    void Animate(ModelLootable& item, const engine::Transform& from, engine::Transform& to, bool vibrate);
    // min(amount, 50) coins at 0.3 scale, each on its own path; nothing for 0 or less.
    void Animate(int32_t amount, const engine::Transform& from, engine::Transform& to, bool vibrate);
    // The same from a world point.
    void Animate(int32_t amount, glm::vec3 from, engine::Transform& to, bool vibrate);
    // A coin back to the pool of `prefab` (or destroyed when the template is gone).
    void ReturnToPool(ModelLootable& item);

private:
    ModelLootable* Template() const;

    std::shared_ptr<Core::MVVM::ObservableData<int32_t>> _walletBalance;
};

}  // namespace Modules::Looting
