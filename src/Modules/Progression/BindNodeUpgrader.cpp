/*
 * Upgrades a target node step by step when the bound value reaches the condition, and never lowers
 * it.
 */
#include "Modules/Progression/BindNodeUpgrader.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Progression::BindNodeUpgrader, "BindNodeUpgrader");

namespace Modules::Progression {

void BindNodeUpgrader::Fields(engine::FieldVisitor& v) {
    ABindingData::Fields(v);
    v.Field("conditionLevel", conditionLevel);
    v.Field("targetNode", targetNode);
    v.Field("targetLevel", targetLevel);
}

void BindNodeUpgrader::OnValue(const int32_t& value) {
    if (value < conditionLevel) return;
    // With targetLevel 2 and the node at 0, two upgrades run and the third pass returns. The Ref
    // is read again on each pass, since the node may be gone after an upgrade.
    while (ProgressionNode* target = targetNode.Get()) {
        const int32_t before = target->Progress.Value();
        if (before >= targetLevel) return;
        target->Upgrade(false);
        // A locked target does not move: stop instead of spinning.
        if (target->Progress.Value() <= before) return;
    }
}

}  // namespace Modules::Progression
