#pragma once
// A helper's arrival place (gated by its node), with the helper's own idle and recycle points.
#include "Modules/VisualNpc/ProgressionSpawnPoint.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::HelperPlayer {

class HelperPlayerPoints : public VisualNpc::ProgressionSpawnPoint {
public:
    engine::Ref<engine::Transform> _chillPoint;
    engine::Ref<engine::Transform> _recyclePoint;

    void Fields(engine::FieldVisitor& v) override {
        ProgressionSpawnPoint::Fields(v);
        v.Field("_chillPoint", _chillPoint);
        v.Field("_recyclePoint", _recyclePoint);
    }
};

}  // namespace Modules::HelperPlayer
