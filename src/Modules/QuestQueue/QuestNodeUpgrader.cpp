/*
 * Performs an upgrade as a side effect of its completion test.
 */
#include "Modules/QuestQueue/QuestNodeUpgrader.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::QuestQueue::QuestNodeUpgrader, "QuestNodeUpgrader");

namespace Modules::QuestQueue {

void QuestNodeUpgrader::Fields(engine::FieldVisitor& v) {
    AQuest::Fields(v);
    v.Field("node", node);
}

// Each call upgrades the node again, so Done is no plain query. A missing node still completes.
bool QuestNodeUpgrader::Done() {
    if (node) node->Upgrade(false);
    return true;
}

}  // namespace Modules::QuestQueue
