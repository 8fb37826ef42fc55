#pragma once
// Raises a target node to a target level once a bound integer reaches a condition level: one
// Upgrade(false) per level (one analytics event and one OnProgress each), at binding time and
// on every change of the bound value. A locked (or missing) target is left as it is.
#include <cstdint>

#include "Core/MVVM/ABindingData.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Progression {

class BindNodeUpgrader : public Core::MVVM::ABindingData<int32_t> {
public:
    int32_t conditionLevel = 0;
    engine::Ref<ProgressionNode> targetNode;
    int32_t targetLevel = 0;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const int32_t& value) override;
};

}  // namespace Modules::Progression
