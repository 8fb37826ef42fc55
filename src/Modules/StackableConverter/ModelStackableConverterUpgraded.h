#pragma once
// A machine that turns one item of its input batch into one item of its output batch (raw food
// into a dish), keeping the item's upgrade channels and look. It works only while the player
// stands in its operate zone, or on its own once an operator is hired; stepping out without an
// operator loses the current item's progress. Seconds per item and the input's capacity come
// from tables by level. The output's capacity is not consulted.
//
// Only the registered player's own model counts in the operate zone: workers, helpers and
// customers walking through it neither start nor stop the machine. A duration of 0 or less
// finishes an item in the frame it is worked on.
#include <cstdint>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Progression/NodeCondition.h"
#include "Modules/Progression/ProgressionTable.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "Modules/TriggerSystem/SignalTrigger.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::StackableConverter {

class ModelStackableConverterUpgraded : public ::Core::MVVM::AViewModel {
public:
    Progression::ProgressionTable<float> tableDuration;  // seconds of game time per item, by level
    Progression::ProgressionTable<float> tableCapacity;  // input capacity by level, rounded down
    Progression::NodeCondition operatorHired;
    engine::Ref<engine::Transform> conversionPoint;
    engine::Ref<Stacking::Core::VMStackableBatchMulti> source;
    engine::Ref<Stacking::Core::VMStackableBatchMulti> result;

    ::Core::MVVM::ObservableData<bool> TriggerVisible{false};
    ::Core::MVVM::ObservableData<bool> PlayerWorks{false};
    ::Core::MVVM::ObservableData<bool> IsWork{false};
    ::Core::MVVM::ObservableData<bool> IsLoaded{false};
    ::Core::MVVM::ObservableData<float> Progress{0.0f};  // 0..1
    ::Core::MVVM::ObservableCommand<TriggerSystem::SignalTrigger> TriggerOperate;
    engine::Ref<Stacking::Core::VMStackable> ProcessedItem;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    bool IsOperated() const { return PlayerWorks.Value() || operatorHired.Ok(); }

    void OnCapacityLevel(const int32_t& level);
    void OnTriggerOperate(const TriggerSystem::SignalTrigger& signal);

private:
    void Convert(Stacking::Core::VMStackable& item);
};

}  // namespace Modules::StackableConverter
