/*
 * Declares the request that spawns visitors in pairs, with a separate prefab set for each of the
 * two speakers. It overrides the base request's checks, spawning and reserving, and adds its own
 * sets and ranges to the base's fields.
 */
#pragma once
// Two visitors walk to a free dialogue point and talk for one shared time; each leaves after its
// own small extra delay.
#include "Core/Utils/FloatRange.h"
#include "Modules/VisualNpc/VisualNpcPrefabs.h"
#include "Modules/VisualNpc/VisualNpcSpawnRequest.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::VisualNpc {

class ModelVisualNpc;

class DialogueNpcSpawnRequest : public VisualNpcSpawnRequest {
public:
    engine::Ref<VisualNpcPrefabs> _firstRandomNpc;
    engine::Ref<VisualNpcPrefabs> _secondRandomNpc;
    ::Core::Utils::FloatRange _randomDialogueDuration{3, 6};
    ::Core::Utils::FloatRange _goBackRandomDelay{0.2f, 0.5f};

    int32_t NpcCount() const override { return 2; }
    bool CanSpawn() override;
    void SpawnBehaviour() override;
    bool HasSources() const override;
    void ReserveVisitors(size_t count) const override;
    ModelVisualNpc* SpawnNpc(const VisualNpcPrefabs& templates);
    // Rolls again at each call, so two visitors that each ask get separate delays, such as 0.25
    // and 0.45 with the default range.
    float GoBackRandomDelay() const { return _goBackRandomDelay.Roll(); }

    void Fields(engine::FieldVisitor& v) override {
        VisualNpcSpawnRequest::Fields(v);
        v.Field("_firstRandomNpc", _firstRandomNpc);
        v.Field("_secondRandomNpc", _secondRandomNpc);
        v.Field("_randomDialogueDuration", _randomDialogueDuration);
        v.Field("_goBackRandomDelay", _goBackRandomDelay);
    }
};

}  // namespace Modules::VisualNpc
