/*
 * Supplies the inventory's amount of the chosen currency as the current count, leaving the label,
 * share and completion to the base class.
 */
#include "Modules/QuestQueue/QuestLootAmount.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/Looting/ServiceInventory.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::QuestQueue::QuestLootAmount, "QuestLootAmount");

namespace Modules::QuestQueue {

void QuestLootAmount::Fields(engine::FieldVisitor& v) {
    AQuestCount::Fields(v);
    v.Field("type", type);
    v.Field("requiredAmount", requiredAmount);
}

int32_t QuestLootAmount::Current() {
    // Without a currency the count is 0, which still meets a `requiredAmount` of 0.
    if (!type) return 0;
    return Looting::ServiceInventory::Container.Resolve()->GetAmount(*type);
}

}  // namespace Modules::QuestQueue
