#pragma once
// Completed by the number of coins in a coin stack compared with `count` (Exact, Min or Max),
// `invert` turning the test round.
#include <cstdint>

#include "Core/MVVM/Bindings/ComparsionMode.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "Modules/QuestQueue/AQuest.h"

namespace Modules::QuestQueue {

class QuestLootableBatch : public AQuest {
public:
    engine::Ref<Looting::ModelLootableBatch> batch;
    Core::MVVM::Bindings::ComparsionMode mode = Core::MVVM::Bindings::ComparsionMode::Exact;
    int32_t count = 0;
    bool invert = false;

    void Fields(engine::FieldVisitor& v) override;
    bool Done() override;
};

// The comparison of the counting steps; a mode outside the three throws "Inconsistent state!".
bool CompareCount(Core::MVVM::Bindings::ComparsionMode mode, int32_t value, int32_t count, bool invert);

}  // namespace Modules::QuestQueue
