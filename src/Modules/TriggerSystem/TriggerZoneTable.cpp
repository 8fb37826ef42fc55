#include "Modules/TriggerSystem/TriggerZoneTable.h"

#include "Modules/TriggerSystem/TriggerArea.h"

namespace Modules::TriggerSystem {

TriggerZoneTable& TriggerZoneTable::Of() { return engine::Engine::Current().Facility<TriggerZoneTable>(); }

void TriggerZoneTable::SetChanged() {
    if (engine::Engine* engine = engine::Engine::TryCurrent())
        if (TriggerZoneTable* table = engine->FindFacility<TriggerZoneTable>()) ++table->_version;
}

const std::vector<TriggerZoneTable::Entry>& TriggerZoneTable::Zones(int64_t frame) {
    if (frame == _frame && _builtVersion == _version) return _entries;
    _entries.clear();
    for (TriggerArea* area : TriggerArea::Set()) {
        glm::vec3 lo, hi;
        // Unresolved and shapeless zones take no part.
        if (!area->Box(frame, lo, hi)) continue;
        _entries.push_back(Entry{area, lo, hi, engine::Ref<TriggerArea>(area)});
    }
    _frame = frame;
    _builtVersion = _version;
    return _entries;
}

}  // namespace Modules::TriggerSystem
