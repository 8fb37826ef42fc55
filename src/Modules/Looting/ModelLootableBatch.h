#pragma once
// A coin stack by a counter: the money paid there, shown as a grid of coins (at most
// `maxAmount` − 1 of them) with a number label. A looter standing in its hit box collects the
// whole amount at once. Its amount is not stored: money left in a stack is gone with the scene.
//
// Choices:
//  - Append computes its coin count once: the ceiling of booster value × amount × skin
//    multiplier, 0 for NaN or a product of 0 or less, saturated at the 32-bit limit. Units are
//    added one by one while a coin can still be shown; the rest raises the amount in one step
//    (one Bounce), so a huge payment costs no more than a small one.
//  - `Amount` saturates at the 32-bit limit.
//  - A `table` with a count below 1 is a content error when the stack is created.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Boosters/BoostedValue.h"
#include "Modules/Looting/LootableDefinition.h"
#include "Modules/SkinSelector/SkinItemSetting.h"
#include "engine/Collider.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::Looting {

class LooterComponent;
class ModelLootable;

// Grid dimensions of a coin stack: x coins along z, y coins along x per layer.
struct LootGridTable {
    int32_t x = 2;
    int32_t y = 4;

    void Fields(engine::FieldVisitor& v) {
        v.Field("x", x);
        v.Field("y", y);
    }
};

class ModelLootableBatch : public Core::MVVM::AViewModel {
public:
    int32_t maxAmount = 100;
    glm::vec3 size{0.6f, 0.15f, 1.2f};
    LootGridTable table;
    Boosters::BoostedValue<float> incomeBooster{{}, 1.0f, 1.0f};
    float appendDuration = 1;
    engine::Ref<::SkinItemSetting> skinSetting;
    engine::Ref<LootableDefinition> definition;

    static Core::DependencyManagement::EntitySet<ModelLootableBatch>& Set();

    Core::MVVM::ObservableData<int32_t> Amount{0};
    Core::MVVM::ObservableData<bool> Boosted{false};
    Core::MVVM::ObservableCommand<> Bounce;
    Core::MVVM::ObservableCommand<> OnLoot;
    Core::MVVM::ObservableData<std::string> Label;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    engine::Collider* Hitbox() { return ResolveComponent<engine::Collider>(false); }
    int32_t Count() const { return static_cast<int32_t>(_stack.size()); }

    // Money paid from `source` (its coins start above it).
    void Append(const engine::Transform& source, int32_t amount);
    void AppendItem(const engine::Transform& source);
    // Collected when it holds money and the looter stands in its hit box.
    void Tick(LooterComponent& looter);
    void Collect(LooterComponent& looter);

    // The coin grid's offset of index n.
    glm::vec3 GridOffset(int32_t n) const;
    // Booster value × amount × skin multiplier, rounded up (0 for NaN or ≤ 0, saturated).
    int32_t CoinCount(int32_t amount) const;

private:
    void OnAmount(const int32_t& value);
    void SetLabel(int32_t value);
    void AddAmount(int64_t delta);

    std::vector<engine::Ref<ModelLootable>> _stack;
};

}  // namespace Modules::Looting
