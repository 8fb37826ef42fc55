#pragma once
// Gives its batch the capacity of its table's current level and spawns items until it has
// spawned that many over its life; taken items are not replaced.
#include <cstdint>

#include "Core/MVVM/ComponentBehaviour.h"
#include "Modules/Progression/ProgressionTable.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"

namespace Modules::StackableBatchComponents {

class ComponentStackableSpawner : public ::Core::MVVM::ComponentBehaviour<Stacking::Core::VMStackableBatchMulti> {
public:
    Progression::ProgressionTable<int32_t> channelInitialAmount;
    int32_t Spawned = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnLevel(const int32_t& level);

private:
    bool _warned = false;
};

}  // namespace Modules::StackableBatchComponents
