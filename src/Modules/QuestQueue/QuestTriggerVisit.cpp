/*
 * Tests at each Done call whether the visitor's position lies inside the collider's bounds,
 * keeping no record of earlier visits.
 */
#include "Modules/QuestQueue/QuestTriggerVisit.h"

#include "Core/Utils/ColliderBounds.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::QuestQueue::QuestTriggerVisit, "QuestTriggerVisit");

namespace Modules::QuestQueue {

void QuestTriggerVisit::Fields(engine::FieldVisitor& v) {
    AQuest::Fields(v);
    v.Field("visitor", visitor);
}

bool QuestTriggerVisit::Done() {
    const engine::Collider* collider = GetComponent<engine::Collider>();
    engine::Bounds bounds;
    // Bounds that cannot be obtained are treated like a missing collider or visitor. `_warned` is
    // never cleared, so repeated calls log a single warning.
    if (!collider || !visitor || !Core::Utils::ColliderBounds(*collider, bounds)) {
        if (!_warned) engine::Log::Warning("QuestTriggerVisit on " + gameObject().name() + " lacks a collider or a visitor: it never completes", this);
        _warned = true;
        return false;
    }
    return bounds.Contains(visitor->position());
}

}  // namespace Modules::QuestQueue
