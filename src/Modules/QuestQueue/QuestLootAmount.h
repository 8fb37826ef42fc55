#pragma once
// Counted: the wallet's amount of one currency against `requiredAmount`.
#include <cstdint>

#include "Modules/Looting/LootableDefinition.h"
#include "Modules/QuestQueue/AQuestCount.h"

namespace Modules::QuestQueue {

class QuestLootAmount : public AQuestCount {
public:
    engine::Ref<Looting::LootableDefinition> type;
    int32_t requiredAmount = 0;

    void Fields(engine::FieldVisitor& v) override;
    int32_t Current() override;
    int32_t Target() override { return requiredAmount; }
};

}  // namespace Modules::QuestQueue
