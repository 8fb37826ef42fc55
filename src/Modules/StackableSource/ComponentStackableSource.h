#pragma once
// Keeps spawning random items of its batch's allowed types into the batch, one after each
// randomized cooldown (scaled game time), while the batch is not full. The cooldown keeps
// running while the batch is full, and is frozen while the source is muted. The batch's
// capacity follows `channelCapacity`; the cooldown object is the one of `channelCooldown`'s
// current level, each with its own timer.
#include "Core/DependencyManagement/MarkerEntity.h"
#include "Core/Utils/RandomCooldown.h"
#include "Modules/Progression/ProgressionTable.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/FieldVisitor.h"
#include "engine/Transform.h"

namespace Modules::StackableSource {

class ComponentStackableSource : public ::Core::DependencyManagement::MarkerEntity<ComponentStackableSource> {
public:
    Progression::ProgressionTable<int32_t> channelCapacity;
    Progression::ProgressionTable<::Core::Utils::RandomCooldown> channelCooldown;
    engine::Ref<engine::Transform> spawnPoint;
    bool Muted = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The cooldown of the current level, or none without a table.
    ::Core::Utils::RandomCooldown* Timer();
    Stacking::Core::VMStackableBatchMulti& Batch() {
        return *ResolveComponent<Stacking::Core::VMStackableBatchMulti>(true);
    }
    void OnCapacityLevel(const int32_t& level);

private:
    bool _warned = false;
};

}  // namespace Modules::StackableSource
