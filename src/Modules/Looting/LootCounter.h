#pragma once
// A node that counts every amount of one currency the wallet receives.
#include "Modules/Looting/LootableDefinition.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Looting {

struct LootCounter {
    engine::Ref<LootableDefinition> definition;
    engine::Ref<Progression::ProgressionNode> counter;

    void Fields(engine::FieldVisitor& v) {
        v.Field("definition", definition);
        v.Field("counter", counter);
    }
};

}  // namespace Modules::Looting
