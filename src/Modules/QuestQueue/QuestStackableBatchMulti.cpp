/*
 * Exposes the batch and its accepted range to the field visitor; a missing batch never completes
 * the step.
 */
#include "Modules/QuestQueue/QuestStackableBatchMulti.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::QuestQueue::QuestStackableBatchMulti, "QuestStackableBatchMulti");

namespace Modules::QuestQueue {

void QuestStackableBatchMulti::Fields(engine::FieldVisitor& v) {
    AQuest::Fields(v);
    v.Field("batch", batch);
    v.Field("range", range);
}

}  // namespace Modules::QuestQueue
