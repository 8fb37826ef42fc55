/*
 * Exposes the node, upgrade trigger and required level to the field visitor; the tests themselves
 * are inline in the header.
 */
#include "Modules/QuestQueue/QuestNodeLevel.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::QuestQueue::QuestNodeLevel, "QuestNodeLevel");

namespace Modules::QuestQueue {

void QuestNodeLevel::Fields(engine::FieldVisitor& v) {
    AQuest::Fields(v);
    v.Field("node", node);
    v.Field("trigger", trigger);
    v.Field("nodeLevelReq", nodeLevelReq);
}

}  // namespace Modules::QuestQueue
