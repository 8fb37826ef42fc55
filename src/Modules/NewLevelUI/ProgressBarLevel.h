#pragma once
// One entry of the experience bar: the total experience at which it is passed. Entries are
// cumulative and increasing; entry k takes the player from level k + 1 to level k + 2.
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace Modules::NewLevelUI {

struct ProgressBarLevel {
    int32_t requiredExperience = 0;

    void Fields(engine::FieldVisitor& v) { v.Field("requiredExperience", requiredExperience); }
};

}  // namespace Modules::NewLevelUI
