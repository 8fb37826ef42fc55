#pragma once
// One belt path of a conveyor line: its unlock gate, spline (normalized position 0 at the
// start, 1 at the end), stations, result batch, optional cost label and optional bake counter.
#include <cstdint>
#include <vector>

#include "Modules/Conveyor/AStackableUpgrader.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Splines/SplineContainer.h"
#include "engine/UI/Text.h"

namespace Modules::Conveyor {

struct ConveyorBranch {
    engine::Ref<Progression::ProgressionNode> unlockNode;
    int32_t unlockLevel = 1;
    engine::Ref<engine::SplineContainer> path;
    std::vector<engine::Ref<AStackableUpgrader>> upgraders;
    engine::Ref<Stacking::Core::VMStackableBatchMulti> resultBatch;
    engine::Ref<engine::Text> costLabel;
    engine::Ref<Progression::ProgressionNode> bakeCounter;  // raised once per finished item

    void Fields(engine::FieldVisitor& v) {
        v.Field("unlockNode", unlockNode);
        v.Field("unlockLevel", unlockLevel);
        v.Field("path", path);
        v.Field("upgraders", upgraders);
        v.Field("resultBatch", resultBatch);
        v.Field("costLabel", costLabel);
        v.Field("bakeCounter", bakeCounter);
    }

    // False without a node.
    bool IsUnlocked() const {
        const Progression::ProgressionNode* n = unlockNode.Get();
        return n && n->Progress.Value() >= unlockLevel;
    }

    // 1 + the boosts of its stations.
    float BoostSpeed() const {
        float boost = 1.0f;
        for (const auto& upgrader : upgraders)
            if (const AStackableUpgrader* u = upgrader.Get()) boost += u->BoostValue();
        return boost;
    }
};

}  // namespace Modules::Conveyor
