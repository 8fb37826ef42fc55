#pragma once
// Completed when the bounds of the collider on the step's own object contain the visitor's
// position. Without collider or visitor it never completes (warned once).
#include "Modules/QuestQueue/AQuest.h"
#include "engine/Transform.h"

namespace Modules::QuestQueue {

class QuestTriggerVisit : public AQuest {
public:
    engine::Ref<engine::Transform> visitor;

    void Fields(engine::FieldVisitor& v) override;
    bool Done() override;

private:
    bool _warned = false;
};

}  // namespace Modules::QuestQueue
