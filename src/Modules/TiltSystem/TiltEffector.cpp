/*
 * Keeps one per-frame copy of the effectors' positions, with a box around them, for the tiltable
 * props to search. Enabling or disabling an effector bumps a generation counter, and the next
 * Current call sees the difference and copies again.
 */
#include "Modules/TiltSystem/TiltEffector.h"

#include "Modules/TiltSystem/TiltEffectorPositions.h"
#include "Modules/TiltSystem/TiltableObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::TiltSystem::TiltEffector, "TiltEffector");

namespace Modules::TiltSystem {

void TiltEffector::OnEnable() {
    gameObject().engine().Facility<TiltEffectorPositions>().Invalidate();
    MarkerEntity::OnEnable();
}

void TiltEffector::OnDisable() {
    // Looked up without creating it: with no copy made yet, there is nothing to renew.
    if (auto* positions = gameObject().engine().FindFacility<TiltEffectorPositions>()) positions->Invalidate();
    MarkerEntity::OnDisable();
}

const std::vector<glm::vec3>& TiltEffectorPositions::Current(float range) {
    const int64_t now = engine::Time::frameCount();
    const auto& members = TiltableObject::Effectors().Items();
    // The size test catches a set emptied without OnDisable, which leaves the generation as it
    // was.
    if (now == _frame && _generation == _taken && members.size() == _members) return _positions;
    _frame = now;
    _taken = _generation;
    _members = members.size();
    _positions.clear();
    for (size_t i = members.size(); i-- > 0;)
        if (TiltEffector* effector = members[i].Get()) _positions.push_back(effector->transform().position());
    // With no effectors the box stays inverted (0 to -1), so Outside is true for every point.
    _low = glm::vec3(0.0f);
    _high = glm::vec3(-1.0f);
    if (!_positions.empty()) {
        _low = _high = _positions.front();
        for (const glm::vec3& p : _positions) {
            _low = glm::min(_low, p);
            _high = glm::max(_high, p);
        }
        // Effectors at x = 2 and x = 5 with range 1 give a box from 1 to 6.
        _low -= glm::vec3(range);
        _high += glm::vec3(range);
    }
    return _positions;
}

}  // namespace Modules::TiltSystem
