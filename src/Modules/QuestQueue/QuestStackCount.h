#pragma once
// Counted: the items of one type on a stack against `count`.
#include <cstdint>

#include "Modules/QuestQueue/AQuestCount.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/VMStack.h"

namespace Modules::QuestQueue {

class QuestStackCount : public AQuestCount {
public:
    engine::Ref<Stacking::Core::VMStack> stack;
    int32_t count = 0;
    engine::Ref<Stacking::Core::StackableDefinition> definition;

    void Fields(engine::FieldVisitor& v) override;
    int32_t Current() override;
    int32_t Target() override { return count; }
};

}  // namespace Modules::QuestQueue
