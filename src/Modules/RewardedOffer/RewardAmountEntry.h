#pragma once
// The money of one node level of a money offer, one amount per ignore step.
#include <cstdint>
#include <vector>

#include "engine/FieldVisitor.h"

namespace Modules::RewardedOffer {

struct RewardAmountEntry {
    std::vector<int32_t> levels;
    void Fields(engine::FieldVisitor& v) { v.Field("levels", levels); }
};

}  // namespace Modules::RewardedOffer
