#pragma once
// A spawn place that counts only while its node is unlocked; whatever appears here takes the
// object's position and rotation.
#include <stdexcept>

#include "Modules/Progression/ProgressionNode.h"
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::VisualNpc {

class ProgressionSpawnPoint : public engine::Behaviour {
public:
    engine::Ref<Progression::ProgressionNode> _node;

    Progression::ProgressionNode* Node() const { return _node.Get(); }
    // The node's Unlocked at the moment of asking; throws MissingReferenceError without a node.
    bool IsUnlocked() const { return _node->Unlocked.Value(); }

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v.Field("_node", _node);
    }
};

}  // namespace Modules::VisualNpc
