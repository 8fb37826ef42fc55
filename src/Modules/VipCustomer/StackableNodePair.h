#pragma once
// An orderable product: the item, the node whose purchase makes it orderable, and the upgrade
// channel a delivered item must have completed. VIPs and the critic order from these.
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/StackableUpgradeType.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::VipCustomer {

struct StackableNodePair {
    engine::Ref<Progression::ProgressionNode> _node;
    engine::Ref<Stacking::Core::StackableDefinition> _stackable;
    Stacking::Core::StackableUpgradeType _requiredUpgradeType = Stacking::Core::StackableUpgradeType::Upgrade1;

    Stacking::Core::StackableDefinition* Stackable() const { return _stackable.Get(); }
    Stacking::Core::StackableUpgradeType RequiredUpgradeType() const { return _requiredUpgradeType; }

    // Bought at least once: unlocked and at a level above 0. Without a node, never.
    bool IsAvailable() const {
        const Progression::ProgressionNode* node = _node.Get();
        return node != nullptr && node->Unlocked.Value() && node->Progress.Value() > 0;
    }

    void Fields(engine::FieldVisitor& v) {
        v.Field("_node", _node);
        v.Field("_stackable", _stackable);
        v.Field("_requiredUpgradeType", _requiredUpgradeType);
    }
};

}  // namespace Modules::VipCustomer
