/*
 * Spawns items from Update on the timer of the current cooldown level, while a listener on the
 * capacity node keeps the batch's capacity in step. Update passes its gates in order (muted, still
 * waiting, batch full), and only an attempt that gets past them restarts the timer. Timer returns
 * a pointer into the table's own rows, so the waiting state is kept there between frames.
 */
#include "Modules/StackableSource/ComponentStackableSource.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::StackableSource::ComponentStackableSource, "ComponentStackableSource");

namespace Modules::StackableSource {

void ComponentStackableSource::Fields(engine::FieldVisitor& v) {
    MarkerEntity::Fields(v);
    v.Field("channelCapacity", channelCapacity);
    v.Field("channelCooldown", channelCooldown);
    v.Field("spawnPoint", spawnPoint);
}

void ComponentStackableSource::Awake() {
    // The listener is called at once; a table without a node has only its first row to give.
    if (auto* level = channelCapacity.NodeProgress())
        level->AddListener<&ComponentStackableSource::OnCapacityLevel>(this);
    else if (!channelCapacity.levels.empty())
        Batch().Capacity.SetValue(channelCapacity.levels.front());
}

void ComponentStackableSource::OnDestroy() {
    if (auto* level = channelCapacity.NodeProgress()) level->RemoveListener<&ComponentStackableSource::OnCapacityLevel>(this);
}

void ComponentStackableSource::OnCapacityLevel(const int32_t&) { Batch().Capacity.SetValue(channelCapacity.Value()); }

::Core::Utils::RandomCooldown* ComponentStackableSource::Timer() {
    auto& levels = channelCooldown.levels;
    if (levels.empty()) return nullptr;
    const Progression::ProgressionNode* node = channelCooldown.node.Get();
    const int level = node ? node->Progress.Value() : 0;
    // Levels beyond the table use its last row: with 3 rows, level 5 gives row 2 and a negative
    // level gives row 0. The empty table is ruled out above, as clamp needs an upper bound of at
    // least 0.
    return &levels[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(levels.size()) - 1))];
}

void ComponentStackableSource::Update() {
    if (Muted) return;
    ::Core::Utils::RandomCooldown* timer = Timer();
    if (timer && timer->IsWaiting()) return;
    auto& batch = Batch();
    // Returning without Reset leaves an expired cooldown expired, so a place freed later is filled
    // without a new wait.
    if (batch.IsFull.Value()) return;
    if (batch.allowed.empty()) {
        if (!_warned)
            engine::Log::Warning("ComponentStackableSource on " + gameObject().name() +
                                     " has a batch that allows no item type; nothing is spawned.",
                                 this);
        _warned = true;
    } else {
        const engine::Transform* point = spawnPoint.Get();
        batch.Spawn(point ? *point : transform());
    }
    // Without a timer, one item is spawned per Update until the batch is full.
    if (timer) timer->Reset();
}

}  // namespace Modules::StackableSource
