#pragma once
// Sends the shipped level's diners away and stops new ones, for tests of the kitchen and the
// serving counter that count the dishes on it (diners would buy them).
#include "Modules/CustomerSystem/ACustomer.h"
#include "Modules/CustomerSystem/CustomerPoolManager.h"
#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

inline void HoldShippedCustomers(engine::Engine& engine) {
    for (engine::GameObject* go : engine.scenes().GetActiveScene().GetRootGameObjects())
        if (go->name() == "CustomerSpawn") go->SetActive(false);
    auto* kind = engine.content()->FindAsset<Modules::CustomerSystem::CustomerPoolManager>("customer_diner");
    if (!kind) return;
    for (const auto& live : kind->Current)
        if (Modules::CustomerSystem::ACustomer* customer = live.Get()) customer->gameObject().SetActive(false);
}
