/*
 * Supplies the count of one item type on a stack to the counted base class.
 */
#include "Modules/QuestQueue/QuestStackCount.h"

#include <span>

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::QuestQueue::QuestStackCount, "QuestStackCount");

namespace Modules::QuestQueue {

void QuestStackCount::Fields(engine::FieldVisitor& v) {
    AQuestCount::Fields(v);
    v.Field("stack", stack);
    v.Field("count", count);
    v.Field("definition", definition);
}

int32_t QuestStackCount::Current() {
    if (!stack) return 0;
    // CountAny takes a list of types; the span presents the single `definition` member as a list
    // of one.
    return stack->CountAny(std::span<const engine::Ref<Stacking::Core::StackableDefinition>>(&definition, 1));
}

}  // namespace Modules::QuestQueue
