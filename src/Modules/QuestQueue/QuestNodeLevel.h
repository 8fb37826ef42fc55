#pragma once
// Completed once `node` reaches `nodeLevelReq`. With an upgrade zone set, the arrow shows while
// the zone's next step can be paid and the hint otherwise.
#include <cstdint>

#include "Modules/Progression/ModelUpgradeTrigger.h"
#include "Modules/QuestQueue/AQuest.h"

namespace Modules::QuestQueue {

class QuestNodeLevel : public AQuest {
public:
    engine::Ref<Progression::ProgressionNode> node;
    engine::Ref<Progression::ModelUpgradeTrigger> trigger;
    int32_t nodeLevelReq = 1;

    void Fields(engine::FieldVisitor& v) override;
    bool Done() override { return node && node->Progress.Value() >= nodeLevelReq; }
    bool IsPreConditionSatisfied() override { return trigger ? trigger->UpgradeReady() : true; }
};

}  // namespace Modules::QuestQueue
