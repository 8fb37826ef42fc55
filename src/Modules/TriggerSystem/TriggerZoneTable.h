#pragma once
// The invokers' view of the zones: every enabled zone that has a box, newest first, with its
// world box as of this frame, laid out side by side so twenty invokers testing two hundred zones
// read one small array instead of two hundred objects each. Built by the first invoker that runs
// in a frame, and again when the zone set changed since (zones report every enable and disable).
//
// An entry's raw pointer is only followed while the set is unchanged since the build (every
// entry is then a live, enabled zone); after a change the entry's reference is checked first.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace Modules::TriggerSystem {

class TriggerArea;

class TriggerZoneTable final : public engine::EngineFacility {
public:
    explicit TriggerZoneTable(engine::Engine&) {}

    struct Entry {
        TriggerArea* area;
        glm::vec3 lo;
        glm::vec3 hi;
        uint32_t member;  // index of the zone's reference (Member)
    };

    // The running engine's table.
    static TriggerZoneTable& Of();
    // Tells the running engine's table, if it was made, that the zone set changed.
    static void SetChanged();

    // The zones for frame `frame` (the engine's frame count), rebuilt when stale.
    const std::vector<Entry>& Zones(int64_t frame);
    // The checked reference behind an entry.
    TriggerArea* Member(const Entry& entry) const { return _members[entry.member].Get(); }
    // Counts the changes of the zone set.
    uint64_t version() const { return _version; }

private:
    // Both keep their capacity: rebuilding allocates nothing once grown.
    std::vector<engine::Ref<TriggerArea>> _members;  // the set's zones, rebuilt when it changes
    std::vector<Entry> _entries;                     // their boxes, rebuilt every frame
    int64_t _frame = -1;
    uint64_t _version = 0;
    uint64_t _builtVersion = ~uint64_t{0};
};

}  // namespace Modules::TriggerSystem
