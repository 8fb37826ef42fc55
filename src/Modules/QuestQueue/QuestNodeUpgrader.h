#pragma once
// Raises `node` by one and completes on its first visible frame.
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/QuestQueue/AQuest.h"

namespace Modules::QuestQueue {

class QuestNodeUpgrader : public AQuest {
public:
    engine::Ref<Progression::ProgressionNode> node;

    void Fields(engine::FieldVisitor& v) override;
    bool Done() override;
};

}  // namespace Modules::QuestQueue
