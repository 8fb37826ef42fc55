/*
 * The service calls SpawnBehaviour once CanSpawn and HasSources have both agreed. The two sitting
 * ranges go unrolled to the visitor's chair state, which draws its own delay and duration on
 * entering.
 */
#pragma once
// One visitor sits on a free chair for a while.
#include "Core/Utils/FloatRange.h"
#include "Modules/VisualNpc/VisualNpcPrefabs.h"
#include "Modules/VisualNpc/VisualNpcSpawnRequest.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::VisualNpc {

class SitOnAChairNpcRequest : public VisualNpcSpawnRequest {
public:
    engine::Ref<VisualNpcPrefabs> _randomNpc;
    ::Core::Utils::FloatRange _sittingRandomDelay{0.2f, 1.0f};
    ::Core::Utils::FloatRange _sittingRandomDuration{2, 5};

    int32_t NpcCount() const override { return 1; }
    bool CanSpawn() override;
    void SpawnBehaviour() override;
    bool HasSources() const override;
    // Asks for count copies of each template, not a share of it, since one template may be drawn
    // for every visitor.
    void ReserveVisitors(size_t count) const override;

    void Fields(engine::FieldVisitor& v) override {
        VisualNpcSpawnRequest::Fields(v);
        v.Field("_randomNpc", _randomNpc);
        v.Field("_sittingRandomDelay", _sittingRandomDelay);
        v.Field("_sittingRandomDuration", _sittingRandomDuration);
    }
};

}  // namespace Modules::VisualNpc
