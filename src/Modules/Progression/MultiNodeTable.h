#pragma once
// A bonus summed over several nodes: the `addition` of every entry whose node has reached the
// entry's `minLevel`, in entry order; 0 when none qualifies. Entries without a node never
// qualify. A pure read.
#include <cstdint>
#include <vector>

#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Progression {

struct MultiNodeTableEntry {
    engine::Ref<ProgressionNode> node;
    int32_t minLevel = 1;
    int32_t addition = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("node", node);
        v.Field("minLevel", minLevel);
        v.Field("addition", addition);
    }
};

struct MultiNodeTable {
    std::vector<MultiNodeTableEntry> entries;

    void Fields(engine::FieldVisitor& v) { v.Field("entries", entries); }

    int32_t Value() const {
        int32_t sum = 0;
        for (const MultiNodeTableEntry& e : entries) {
            const ProgressionNode* n = e.node.Get();
            if (n && n->Progress.Value() >= e.minLevel) sum += e.addition;
        }
        return sum;
    }
};

}  // namespace Modules::Progression
