#pragma once
// A test of a node's level against an inclusive range (with the range's invert flag); false
// without a node. A pure read.
#include <cstdint>

#include "Core/Utils/ComparisonRange.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Progression {

struct NodeCondition {
    engine::Ref<ProgressionNode> node;
    Core::Utils::ComparisonRange<int32_t> range;

    void Fields(engine::FieldVisitor& v) {
        v.Field("node", node);
        v.Field("range", range);
    }

    bool Ok() const {
        const ProgressionNode* n = node.Get();
        return n && range.Contains(n->Progress.Value());
    }
};

}  // namespace Modules::Progression
