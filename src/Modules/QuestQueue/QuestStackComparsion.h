#pragma once
// Completed by the number of items on a stack compared with `count` (Exact, Min or Max),
// `invert` turning the test round.
#include <cstdint>

#include "Core/MVVM/Bindings/ComparsionMode.h"
#include "Modules/QuestQueue/AQuest.h"
#include "Modules/Stacking/Core/VMStack.h"

namespace Modules::QuestQueue {

class QuestStackComparsion : public AQuest {
public:
    engine::Ref<Stacking::Core::VMStack> stack;
    Core::MVVM::Bindings::ComparsionMode mode = Core::MVVM::Bindings::ComparsionMode::Exact;
    int32_t count = 0;
    bool invert = false;

    void Fields(engine::FieldVisitor& v) override;
    bool Done() override;
};

}  // namespace Modules::QuestQueue
