#pragma once
// A designer-made spawn request: how many visitors one spawn creates, whether its spots are free
// now, and the spawn itself. HasSources says whether a spawn point and a template for every
// visitor exist, so that a request never creates part of its visitors.
#include <cstddef>
#include <cstdint>

#include "engine/Asset.h"

namespace Modules::VisualNpc {

class ServiceVisualNpc;
class VisualNpcSpawnPoints;

class VisualNpcSpawnRequest : public engine::Asset {
public:
    virtual int32_t NpcCount() const = 0;
    virtual bool CanSpawn() = 0;
    virtual void SpawnBehaviour() = 0;
    // A spawn point is unlocked and each visitor has a template list with an entry.
    virtual bool HasSources() const = 0;
    // Fills the pools of its templates to count copies each, so arrivals copy nothing.
    virtual void ReserveVisitors(size_t count) const { (void)count; }

    void Spawn() {
        if (CanSpawn()) SpawnBehaviour();
    }
    static VisualNpcSpawnPoints* SpawnPoints();
    static ServiceVisualNpc* Service();

    bool warnedSources = false;
};

}  // namespace Modules::VisualNpc
