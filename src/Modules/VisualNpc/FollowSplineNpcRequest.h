/*
 * Declares the request that spawns a single visitor from one prefab set, overriding the base
 * request's checks, spawning and reserving and adding that set to the base's fields.
 */
#pragma once
// One visitor strolls along a free path.
#include "Core/Utils/FloatRange.h"
#include "Modules/VisualNpc/VisualNpcPrefabs.h"
#include "Modules/VisualNpc/VisualNpcSpawnRequest.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::VisualNpc {

class FollowSplineNpcRequest : public VisualNpcSpawnRequest {
public:
    engine::Ref<VisualNpcPrefabs> _randomNpc;

    int32_t NpcCount() const override { return 1; }
    bool CanSpawn() override;
    void SpawnBehaviour() override;
    bool HasSources() const override;
    void ReserveVisitors(size_t count) const override;

    void Fields(engine::FieldVisitor& v) override {
        VisualNpcSpawnRequest::Fields(v);
        v.Field("_randomNpc", _randomNpc);
    }
};

}  // namespace Modules::VisualNpc
