#pragma once
// Completed while a multi-item batch's amount lies in `range`.
#include "Core/Utils/ComparisonRange.h"
#include "Modules/QuestQueue/AQuest.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"

namespace Modules::QuestQueue {

class QuestStackableBatchMulti : public AQuest {
public:
    engine::Ref<Stacking::Core::VMStackableBatchMulti> batch;
    Core::Utils::ComparisonRange<int32_t> range;

    void Fields(engine::FieldVisitor& v) override;
    bool Done() override { return batch && range.Contains(batch->Amount.Value()); }
};

}  // namespace Modules::QuestQueue
