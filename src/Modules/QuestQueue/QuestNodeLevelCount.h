/*
 * Feeds a progression node's level to the base class's count; a missing node reads as level 0,
 * short of the default requirement of 1.
 */
#pragma once
// Counted: `node`'s level against `nodeLevelReq`.
#include <cstdint>

#include "Modules/Progression/ProgressionNode.h"
#include "Modules/QuestQueue/AQuestCount.h"

namespace Modules::QuestQueue {

class QuestNodeLevelCount : public AQuestCount {
public:
    engine::Ref<Progression::ProgressionNode> node;
    int32_t nodeLevelReq = 1;

    void Fields(engine::FieldVisitor& v) override;
    int32_t Current() override { return node ? node->Progress.Value() : 0; }
    int32_t Target() override { return nodeLevelReq; }
};

}  // namespace Modules::QuestQueue
