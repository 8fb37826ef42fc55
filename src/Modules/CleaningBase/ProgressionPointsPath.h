#pragma once
// One cleaning path of a robot: points walked in order (or backwards, when it may be inverted),
// counted only while the path's node is unlocked; a point whose own node is locked is skipped.
#include <vector>

#include "Modules/Progression/ProgressioNodeProvider.h"
#include "Modules/Progression/ProgressionPoint.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::CleaningBase {

class ProgressionPointsPath : public Progression::ProgressioNodeProvider {
public:
    bool _canBeInverted = false;
    std::vector<engine::Ref<Progression::ProgressionPoint>> _points;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Modules::CleaningBase
