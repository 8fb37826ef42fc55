#include "Modules/TriggerSystem/TriggerInvoker.h"

#include <algorithm>

#include "Modules/TriggerSystem/TriggerZoneTable.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::TriggerSystem::TriggerInvoker, "TriggerInvoker");

namespace Modules::TriggerSystem {

bool TriggerInvoker::IsPending(const TriggerArea* area) const {
    // Keys first (no object is touched), then the reference confirms: a key may name a dead zone
    // whose address a new one took.
    for (size_t i = 0; i < _pendingKeys.size(); ++i)
        if (_pendingKeys[i] == area && _pendingBoxes[i].Get() == area) return true;
    return false;
}

void TriggerInvoker::AddPending(TriggerArea* area) {
    _pendingBoxes.emplace_back(area);
    _pendingKeys.push_back(area);
}

void TriggerInvoker::ErasePendingAt(size_t index) {
    _pendingBoxes.erase(_pendingBoxes.begin() + static_cast<std::ptrdiff_t>(index));
    _pendingKeys.erase(_pendingKeys.begin() + static_cast<std::ptrdiff_t>(index));
}

void TriggerInvoker::ErasePending(const TriggerArea* area) {
    for (size_t i = 0; i < _pendingKeys.size(); ++i) {
        if (_pendingKeys[i] == area && _pendingBoxes[i].Get() == area) {
            ErasePendingAt(i);
            return;
        }
    }
}

void TriggerInvoker::Update() {
    const glm::vec3 position = transform().position();
    const int64_t frame = engine::Time::frameCount();
    auto& set = Hitboxes();
    TriggerZoneTable& table = TriggerZoneTable::Of();
    const std::vector<TriggerZoneTable::Entry>& zones = table.Zones(frame);
    const uint64_t version = table.version();
    // Only invokers rebuild the table, so it stays put while listeners run.
    for (size_t i = 0; i < zones.size(); ++i) {
        const TriggerZoneTable::Entry& entry = zones[i];
        TriggerArea* area = entry.area;
        // A listener changed the set during this walk: a zone it removed (or destroyed) is passed
        // over; one it added waits for the next frame.
        if (table.version() != version) {
            area = table.Member(entry);
            if (!area || !set.Contains(area)) continue;
        }
        // One branch per zone, not six: which side of a face the point is on is not predictable.
        const bool inside = (position.x >= entry.lo.x) & (position.x <= entry.hi.x) & (position.y >= entry.lo.y) &
                            (position.y <= entry.hi.y) & (position.z >= entry.lo.z) & (position.z <= entry.hi.z);
        if (inside) {
            if (IsPending(area)) {
                area->Emit(*this, TriggerState::Stay);
            } else {
                AddPending(area);
                area->Emit(*this, TriggerState::Enter);
            }
        } else if (!_pendingKeys.empty() && IsPending(area)) {
            ErasePending(area);
            area->Emit(*this, TriggerState::Exit);
        }
    }

    // Zones that left the set while occupied: one release per frame. Destroyed ones drop out
    // silently without using it.
    for (size_t i = 0; i < _pendingBoxes.size();) {
        TriggerArea* area = _pendingBoxes[i].Get();
        if (!area) {
            ErasePendingAt(i);
            continue;
        }
        if (!set.Contains(area)) {
            ErasePendingAt(i);
            area->Emit(*this, TriggerState::Exit);
            return;
        }
        ++i;
    }

    const glm::vec3 now = transform().position();
    DeltaPos = now - LastPos;
    LastPos = now;
}

void TriggerInvoker::OnDestroy() {
    // Take the list first: a listener may touch this invoker while it is told.
    std::vector<engine::Ref<TriggerArea>> pending;
    pending.swap(_pendingBoxes);
    _pendingKeys.clear();
    for (const auto& ref : pending)
        if (TriggerArea* area = ref.Get()) area->Emit(*this, TriggerState::Exit);
}

}  // namespace Modules::TriggerSystem
