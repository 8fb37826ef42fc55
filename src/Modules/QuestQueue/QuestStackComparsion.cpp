/*
 * Applies the comparison shared with QuestLootableBatch to the item count of a stack.
 */
#include "Modules/QuestQueue/QuestStackComparsion.h"

#include "Modules/QuestQueue/QuestLootableBatch.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::QuestQueue::QuestStackComparsion, "QuestStackComparsion");

namespace Modules::QuestQueue {

void QuestStackComparsion::Fields(engine::FieldVisitor& v) {
    AQuest::Fields(v);
    v.Field("stack", stack);
    Core::MVVM::Bindings::ComparsionModeField(v, typeid(*this), mode);
    v.Field("count", count);
    v.Field("invert", invert);
}

// A missing stack counts as 0: Max with count 2 then completes, while Min with count 2 does not.
bool QuestStackComparsion::Done() { return CompareCount(mode, stack ? stack->Count.Value() : 0, count, invert); }

}  // namespace Modules::QuestQueue
