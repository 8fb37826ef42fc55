/*
 * Adds the node and its required level to the fields of the counted base, which does the
 * comparing.
 */
#include "Modules/QuestQueue/QuestNodeLevelCount.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::QuestQueue::QuestNodeLevelCount, "QuestNodeLevelCount");

namespace Modules::QuestQueue {

void QuestNodeLevelCount::Fields(engine::FieldVisitor& v) {
    AQuestCount::Fields(v);
    v.Field("node", node);
    v.Field("nodeLevelReq", nodeLevelReq);
}

}  // namespace Modules::QuestQueue
