#include "Modules/TriggerSystem/TriggerZoneTable.h"

#include "Modules/TriggerSystem/TriggerArea.h"

namespace Modules::TriggerSystem {

TriggerZoneTable& TriggerZoneTable::Of() { return engine::Engine::Current().Facility<TriggerZoneTable>(); }

void TriggerZoneTable::SetChanged() {
    if (engine::Engine* engine = engine::Engine::TryCurrent())
        if (TriggerZoneTable* table = engine->FindFacility<TriggerZoneTable>()) ++table->_version;
}

const std::vector<TriggerZoneTable::Entry>& TriggerZoneTable::Zones(int64_t frame) {
    if (_builtVersion != _version) {
        _members.clear();
        for (TriggerArea* area : TriggerArea::Set()) _members.emplace_back(area);
        _builtVersion = _version;
        _frame = -1;
    }
    if (frame == _frame) return _entries;
    // The set is as the members were listed, so every member is a live, enabled zone.
    _entries.clear();
    for (size_t i = 0; i < _members.size(); ++i) {
        TriggerArea* area = _members[i].Get();
        glm::vec3 lo, hi;
        // Unresolved and shapeless zones take no part.
        if (!area || !area->Box(frame, lo, hi)) continue;
        _entries.push_back(Entry{area, lo, hi, static_cast<uint32_t>(i)});
    }
    _frame = frame;
    return _entries;
}

}  // namespace Modules::TriggerSystem
