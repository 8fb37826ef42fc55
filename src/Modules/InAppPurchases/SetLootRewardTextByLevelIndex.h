#pragma once
// A text showing a loot reward's amount at the level index.
#include <cstdint>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/LootReward.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/Text.h"

namespace Modules::InAppPurchases {

class SetLootRewardTextByLevelIndex : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<LootReward> _lootReward;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnLevelIndex(const int32_t& index);

private:
    engine::Ref<engine::Text> _tmpText;
    bool _listening = false;
};

}  // namespace Modules::InAppPurchases
